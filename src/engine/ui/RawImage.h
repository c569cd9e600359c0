#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// Shows a whole texture, such as a camera's target or a movie.
class RawImage : public Graphic {
 public:
  const Ref<Texture>& GetTexture() const { return _texture; }
  void SetTexture(Ref<Texture> texture) { _texture = std::move(texture); }

  void Describe(Fields& fields) override;

 protected:
  void BuildMesh(std::vector<Vertex>& vertices) override;
  Texture* MainTexture() const override;

 private:
  Ref<Texture> _texture;
};

}  // namespace engine
