// A CAD session without a CAD program: starting it opens a document that is saved as a DXF file.
#pragma once

#include <memory>
#include <string>

#include "drawing/CDocumentoCad.h"

namespace talvero {

class CConectorDxf : public ICadConector {
 public:
  explicit CConectorDxf(std::string fichero) : fichero_(std::move(fichero)) {}

  // No CAD program runs here, so there is nothing to attach to.
  ICadAplicacion* AdjuntaActiva() override { return nullptr; }
  // Starts a session when the file can be written; nullptr (reason in GetError) otherwise.
  ICadAplicacion* IniciaNueva() override;

  // Writes the session's document to the file; false with the reason in GetError.
  bool Guarda();
  const std::string& GetError() const { return error_; }
  const CAplicacionCad* Aplicacion() const { return aplicacion_.get(); }

 private:
  std::string fichero_;
  std::string error_;
  std::unique_ptr<CAplicacionCad> aplicacion_;
};

}  // namespace talvero
