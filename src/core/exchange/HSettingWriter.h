#pragma once

#include "image/HMemoryImage.h"

#include <string>
#include <vector>

// `pl46 set`: settings changed by the keys of `pl46 show`.
class HSettingWriter {
  public:
    // Applies "KEY=VALUE" assignments, left to right, to the image. Unknown
    // and read-only keys and values a key's rule refuses each give one
    // message naming the key and the rule; then the image is left as it was.
    static bool Apply(const std::vector<std::string>& assignments, HImageBytes& image,
                      std::vector<std::string>& problems);
};
