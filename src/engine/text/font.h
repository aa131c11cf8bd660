/*
 * Declares the reflected choice of font for a text.
 */
#pragma once

#include "engine/data/reflect.h"

namespace tillside {

ENUM(Font, Black, Bold, Title);

} // namespace tillside
