/*
 * Defines the one mutable version text, which starts as v2.0.
 */
#include "model/format_version.h"

std::string CurrentFormat = kFormatV20;
