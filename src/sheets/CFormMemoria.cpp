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
  for (const CDefControl& def : diseno_)
    controles_.push_back({def.tag, def.texto, "", def.habilitado, def.seleccionado});
  titulo_ = tituloDiseno_;
}

const CDefControl& CFormMemoria::Diseno(int pos) const {
  VERIFICA(pos >= 0 && pos < NumControles(), "posición de control fuera del formulario");
  return diseno_[static_cast<std::size_t>(pos)];
}

const CFormMemoria::CControlVivo& CFormMemoria::Control(int pos) const {
  VERIFICA(pos >= 0 && pos < NumControles(), "posición de control fuera del formulario");
  return controles_[static_cast<std::size_t>(pos)];
}

CFormMemoria::CControlVivo& CFormMemoria::Control(int pos) {
  VERIFICA(pos >= 0 && pos < NumControles(), "posición de control fuera del formulario");
  return controles_[static_cast<std::size_t>(pos)];
}

std::string CFormMemoria::GetNombreControl(int pos) const { return Diseno(pos).nombre; }
std::string CFormMemoria::GetTag(int pos) const { return Control(pos).tag; }
void CFormMemoria::LetTag(int pos, const std::string& tag) {
  Control(pos).tag = tag;
  CambianTags();
}
std::optional<int> CFormMemoria::GetIndice(int pos) const { return Diseno(pos).indice; }
bool CFormMemoria::GetHabilitado(int pos) const { return Control(pos).habilitado; }
void CFormMemoria::LetHabilitado(int pos, bool habilitado) { Control(pos).habilitado = habilitado; }
std::string CFormMemoria::GetToolTip(int pos) const { return Control(pos).toolTip; }
void CFormMemoria::LetToolTip(int pos, const std::string& texto) { Control(pos).toolTip = texto; }
std::optional<int> CFormMemoria::PosicionDe(std::string_view nombre,
                                            std::optional<int> indice) const {
  for (std::size_t i = 0; i < diseno_.size(); ++i)
    if (diseno_[i].nombre == nombre && diseno_[i].indice == indice) return static_cast<int>(i);
  return std::nullopt;
}

namespace {

bool EsDeEstado(TipoControl tipo) {
  return tipo == TipoControl::BotonOpcion || tipo == TipoControl::Casilla;
}

}  // namespace

std::string CFormMemoria::GetValor(int pos) const {
  const CControlVivo& control = Control(pos);
  if (EsDeEstado(Diseno(pos).tipo)) return control.seleccionado ? "True" : "False";
  return control.texto;
}

void CFormMemoria::LetValor(int pos, const std::string& valor) {
  const CDefControl& def = Diseno(pos);
  CControlVivo& control = Control(pos);
  if (!EsDeEstado(def.tipo)) {
    control.texto = valor;
    return;
  }
  control.seleccionado = EsValorVerdadero(valor);
  if (def.tipo != TipoControl::BotonOpcion || !control.seleccionado) return;
  // Option buttons in one container are exclusive.
  for (std::size_t i = 0; i < diseno_.size(); ++i)
    if (static_cast<int>(i) != pos && diseno_[i].tipo == TipoControl::BotonOpcion &&
        diseno_[i].contenedor == def.contenedor)
      controles_[i].seleccionado = false;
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
