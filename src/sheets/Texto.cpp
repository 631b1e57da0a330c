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

namespace {

// Folds one byte the way Minusculas does; `previo` is the byte before it (for UTF-8 pairs).
unsigned char Pliega(unsigned char c, unsigned char previo) {
  if (previo == 0xC3) return (c >= 0x80 && c <= 0x9E && c != 0x97) ? c + 0x20 : c;
  return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

}  // namespace

bool IgualesSinCaso(std::string_view a, std::string_view b) {
  // Called for every control of a window on every lookup: no allocation.
  if (a.size() != b.size()) return false;
  if (a == b) return true;
  unsigned char pa = 0, pb = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if (Pliega(ca, pa) != Pliega(cb, pb)) return false;
    // A byte that starts a pair only marks the next one when it is itself not a continuation.
    pa = (pa == 0xC3) ? 0 : ca;
    pb = (pb == 0xC3) ? 0 : cb;
  }
  return true;
}

}  // namespace talvero
