/*
 * Declares an interface for storing values by name, which lets callers read and write them without
 * knowing the format behind it. Each type has its own setter and getter, and the default is passed
 * with each read.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tessel {

// Named, typed values. A getter returns its default for a missing name.
class IAttributes {
 public:
  // Virtual so that an implementation can be deleted through a pointer to this interface.
  virtual ~IAttributes() = default;

  virtual void SetAttributeString(std::string_view name, std::string value) = 0;
  virtual std::string GetAttributeString(std::string_view name, std::string_view defaultValue) const = 0;
  virtual void SetAttributeFloat(std::string_view name, float value) = 0;
  virtual float GetAttributeFloat(std::string_view name, float defaultValue) const = 0;
  virtual void SetAttributeInt(std::string_view name, int value) = 0;
  virtual int GetAttributeInt(std::string_view name, int defaultValue) const = 0;
  virtual void SetAttributeLong(std::string_view name, int64_t value) = 0;
  virtual int64_t GetAttributeLong(std::string_view name, int64_t defaultValue) const = 0;
  virtual void SetAttributeBool(std::string_view name, bool value) = 0;
  virtual bool GetAttributeBool(std::string_view name, bool defaultValue) const = 0;
};

}  // namespace Tessel
