/*
 * Formats a whole hour as clock text, padding single-digit non-negative hours.
 */
#include "document/field_text.h"

namespace document {

std::string hourText(std::int32_t hour) {
  std::string text = std::to_string(hour) + "00";
  if (hour >= 0 && hour < 10) text.insert(0, 1, '0');
  return text;
}

}  // namespace document
