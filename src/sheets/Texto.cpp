// Case-insensitive text comparison.
#include "sheets/Texto.h"

namespace talvero {

std::string Minusculas(std::string_view texto) {
  std::string s(texto);
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 'A' && c <= 'Z') {
      s[i] = static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xC3 && i + 1 < s.size()) {
      // UTF-8 Latin-1 capitals U+00C0..U+00DE (but U+00D7) sit 0x20 below their small letters.
      unsigned char d = static_cast<unsigned char>(s[i + 1]);
      if (d >= 0x80 && d <= 0x9E && d != 0x97) s[i + 1] = static_cast<char>(d + 0x20);
      ++i;
    }
  }
  return s;
}

bool IgualesSinCaso(std::string_view a, std::string_view b) {
  return a.size() == b.size() && Minusculas(a) == Minusculas(b);
}

}  // namespace talvero
