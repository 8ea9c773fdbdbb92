#pragma once

#include "bake/Job.hpp"
#include "bake/picture/Bitmap.hpp"

namespace vellmoor::bake {

void writePng(const Bitmap& bitmap, const fs::path& file);

/// Writes a PNG or a JPEG, by the extension. The alpha is `stencil`'s if one is given, else the bitmap's own.
/// A JPEG cannot hold it, so unless it is opaque throughout it goes into the companion "NAME.alpha.png".
void writePicture(const Bitmap& bitmap, const fs::path& file, const Bitmap* stencil = nullptr);
/// A .jpg as the picture looks over black, with no alpha companion: the whole of what additive or screen blending
/// needs, and much quicker to load.
void writeOverBlack(const Bitmap& bitmap, const fs::path& file);

/// Reads what `writePicture` wrote.
Bitmap readPicture(const fs::path& file);

} // namespace vellmoor::bake
