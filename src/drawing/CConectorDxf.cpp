// DXF-file CAD session.
#include "drawing/CConectorDxf.h"

#include "drawing/CEscritorDxf.h"

namespace talvero {

ICadAplicacion* CConectorDxf::IniciaNueva() {
  if (!CEscritorDxf::Vacia(fichero_, error_)) return nullptr;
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
