#pragma once

#include "platform/pdf_document.h"
#include "platform/progress.h"
#include "split/image_preset.h"

// The pictures of a document made smaller as a preset allows, in place, before it is written.
namespace split {

// Recodes each picture that the pages draw (directly, in forms, in annotation appearances)
// and that can be made smaller: brought down to the preset's resolution at the largest size it
// is drawn, grey when its colour is only noise (not in PDF/A, whose colour spaces stay), JPEG;
// one-bit pictures Group 4. Pictures with masks, indexed or other colour spaces, 16 bits,
// JPEG 2000, JBIG2, inline pictures and those drawn where no size can be told stay as they
// are, as does a picture whose new coding would not be smaller. `lossless` changes nothing.
// The pictures are recoded on every core; a stop is heard between pictures.
void reduce_images(platform::pdf::Document& document, ImagePreset preset,
                   const platform::Progress& progress = {});

} // namespace split
