// The message receiver of the desktop program: one modal message box per message.
#pragma once

#include "sheets/Mensajes.h"

namespace talvero {

// Shows each message in a modal box titled "Talvero" with the icon of its kind.
class CReceptorCajas : public IReceptorMensajes {
 public:
  void Muestra(Icono icono, const std::string& texto) override;
};

}  // namespace talvero
