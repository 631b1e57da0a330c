// SPDX-License-Identifier: GPL-3.0-or-later
// In-memory window.
#include "sheets/CFormMemoria.h"

#include "sheets/Verifica.h"

namespace talvero {

CFormMemoria::CFormMemoria(std::string nombre, std::string titulo,
                           std::vector<CDefControl> controles)
    : nombre_(std::move(nombre)),
      titulo_(titulo),
      tituloDiseno_(std::move(titulo)),
      diseno_(std::move(controles)) {
  Carga();
}

void CFormMemoria::Carga() {
  controles_.clear();
  controles_.reserve(diseno_.size());
  for (const CDefControl& def : diseno_) controles_.push_back({def, ""});
  titulo_ = tituloDiseno_;
}

const CFormMemoria::CControlVivo& CFormMemoria::Control(int pos) const {
  VERIFICA(pos >= 0 && pos < NumControles(), "posición de control fuera del formulario");
  return controles_[static_cast<std::size_t>(pos)];
}

CFormMemoria::CControlVivo& CFormMemoria::Control(int pos) {
  VERIFICA(pos >= 0 && pos < NumControles(), "posición de control fuera del formulario");
  return controles_[static_cast<std::size_t>(pos)];
}

std::string CFormMemoria::GetNombreControl(int pos) const { return Control(pos).def.nombre; }
std::string CFormMemoria::GetTag(int pos) const { return Control(pos).def.tag; }
void CFormMemoria::LetTag(int pos, const std::string& tag) {
  Control(pos).def.tag = tag;
  CambianTags();
}
std::optional<int> CFormMemoria::GetIndice(int pos) const { return Control(pos).def.indice; }
bool CFormMemoria::GetHabilitado(int pos) const { return Control(pos).def.habilitado; }
void CFormMemoria::LetHabilitado(int pos, bool habilitado) {
  Control(pos).def.habilitado = habilitado;
}
std::string CFormMemoria::GetToolTip(int pos) const { return Control(pos).toolTip; }
void CFormMemoria::LetToolTip(int pos, const std::string& texto) { Control(pos).toolTip = texto; }
std::optional<int> CFormMemoria::PosicionDe(std::string_view nombre,
                                            std::optional<int> indice) const {
  for (std::size_t i = 0; i < controles_.size(); ++i) {
    const CDefControl& def = controles_[i].def;
    if (def.nombre == nombre && def.indice == indice) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::string CFormMemoria::GetValor(int pos) const {
  const CDefControl& def = Control(pos).def;
  if (def.tipo == TipoControl::BotonOpcion || def.tipo == TipoControl::Casilla)
    return def.seleccionado ? "True" : "False";
  return def.texto;
}

void CFormMemoria::LetValor(int pos, const std::string& valor) {
  CDefControl& def = Control(pos).def;
  if (def.tipo != TipoControl::BotonOpcion && def.tipo != TipoControl::Casilla) {
    def.texto = valor;
    return;
  }
  def.seleccionado = EsValorVerdadero(valor);
  if (def.tipo != TipoControl::BotonOpcion || !def.seleccionado) return;
  // Option buttons in one container are exclusive.
  for (CControlVivo& otro : controles_)
    if (&otro.def != &def && otro.def.tipo == TipoControl::BotonOpcion &&
        otro.def.contenedor == def.contenedor)
      otro.def.seleccionado = false;
}

void CFormMemoria::MuestraModal() {
  ++vecesMostrado_;
  visible_ = true;
  if (alMostrar_) alMostrar_(*this);
  visible_ = false;
}

void CFormMemoria::Descarga() {
  ++vecesDescargado_;
  visible_ = false;
  Carga();
  CambianTags();
}

std::string CFormMemoria::Valor(std::string_view nombre, std::optional<int> indice) const {
  const std::optional<int> pos = PosicionControl(*this, nombre, indice);
  VERIFICA(pos.has_value(), "control inexistente");
  return GetValor(*pos);
}

void CFormMemoria::LetValorDe(std::string_view nombre, const std::string& valor,
                              std::optional<int> indice) {
  const std::optional<int> pos = PosicionControl(*this, nombre, indice);
  VERIFICA(pos.has_value(), "control inexistente");
  LetValor(*pos, valor);
}

}  // namespace talvero
