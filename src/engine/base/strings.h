#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tillside {

std::string_view Trim(std::string_view text);

// Every piece between separators, empty ones too. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The pieces between runs of white space.
std::vector<std::string_view> SplitWords(std::string_view text);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Whether the text holds a line break, a zero or any other ASCII control character.
bool HasControlCharacter(std::string_view text);

// These change and compare ASCII letters only: they are for names and keys, not for what players read.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace tillside
