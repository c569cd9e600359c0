#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/TemplateKit.h"
#include "packer/templates/TemplateSource.h"

namespace packer {

struct Workshop;

std::string TemplateKey(const std::string& path);

// The theme and the widgets.
engine::TemplateKit ReadKit(Workshop& workshop);

// Expands, checks and bundles those of templates/ and the given ones. Every other asset must be packed by now;
// `isText` says whether a GameText id has a row.
void PackTemplates(Workshop& workshop, const engine::TemplateKit& kit, std::vector<TemplateSource> templates,
                   const std::function<bool(int id)>& isText);

}  // namespace packer
