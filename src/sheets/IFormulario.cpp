// Lookup of controls by name.
#include "sheets/IFormulario.h"

namespace talvero {

std::optional<int> PosicionControl(const IFormulario& frm, std::string_view nombre,
                                   std::optional<int> indice) {
  for (int i = 0; i < frm.NumControles(); ++i)
    if (frm.GetNombreControl(i) == nombre && frm.GetIndice(i) == indice) return i;
  return std::nullopt;
}

}  // namespace talvero
