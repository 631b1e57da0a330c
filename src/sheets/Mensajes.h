// SPDX-License-Identifier: GPL-3.0-or-later
// The one message sink: every message for the user goes through here with its icon.
#pragma once

#include <string>
#include <vector>

namespace talvero {

// Ninguno: a plain box without an icon.
enum class Icono { Error, Aviso, Info, Ninguno };

// Shows messages to the user: modal boxes in the GUI, recorded lines in tests and the command line.
class IReceptorMensajes {
 public:
  virtual ~IReceptorMensajes() = default;
  virtual void Muestra(Icono icono, const std::string& texto) = 0;
};

// Sends a message to the installed receiver (standard error when none is installed).
void Mensaje(Icono icono, const std::string& texto);

// Installs `receptor` (not owned) for the calling thread and returns the previous one; nullptr
// restores the default. Each thread starts with none.
IReceptorMensajes* InstalaReceptor(IReceptorMensajes* receptor);

// A message as recorded.
struct CMensajeRegistrado {
  Icono icono;
  std::string texto;
  bool operator==(const CMensajeRegistrado&) const = default;
};

// Records every message; installs itself for its lifetime and restores the previous receiver.
class CRegistroMensajes : public IReceptorMensajes {
 public:
  CRegistroMensajes();
  ~CRegistroMensajes() override;
  CRegistroMensajes(const CRegistroMensajes&) = delete;
  CRegistroMensajes& operator=(const CRegistroMensajes&) = delete;

  void Muestra(Icono icono, const std::string& texto) override;
  const std::vector<CMensajeRegistrado>& Mensajes() const { return mensajes_; }
  std::vector<std::string> Textos() const;
  void Limpia() { mensajes_.clear(); }

 private:
  std::vector<CMensajeRegistrado> mensajes_;
  IReceptorMensajes* anterior_;
};

// Drops every message for its lifetime and restores the previous receiver: for calculations run
// many times over (sizing, a building's types) whose warnings belong to the one shown later.
class CSilencioMensajes : public IReceptorMensajes {
 public:
  CSilencioMensajes() : anterior_(InstalaReceptor(this)) {}
  ~CSilencioMensajes() override { InstalaReceptor(anterior_); }
  CSilencioMensajes(const CSilencioMensajes&) = delete;
  CSilencioMensajes& operator=(const CSilencioMensajes&) = delete;
  void Muestra(Icono, const std::string&) override {}

 private:
  IReceptorMensajes* anterior_;
};

// "error", "aviso", "info" or "mensaje".
const char* NombreIcono(Icono icono);

}  // namespace talvero
