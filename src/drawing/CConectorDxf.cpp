// DXF-file CAD session.
#include "drawing/CConectorDxf.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "drawing/CEscritorDxf.h"

namespace talvero {

ICadAplicacion* CConectorDxf::IniciaNueva() {
  std::ofstream prueba(fichero_, std::ios::binary | std::ios::trunc);
  if (!prueba) {
    error_ = std::strerror(errno);
    return nullptr;
  }
  aplicacion_ = std::make_unique<CAplicacionCad>();
  return aplicacion_.get();
}

bool CConectorDxf::Guarda() {
  if (!aplicacion_) {
    error_ = "no hay sesión de CAD";
    return false;
  }
  return CEscritorDxf::Escribe(aplicacion_->Documento(), fichero_, error_);
}

}  // namespace talvero
