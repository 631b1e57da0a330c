// SPDX-License-Identifier: GPL-3.0-or-later
// An in-memory window built from a control table: the form sheet's window in tests and headless
// runs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/CDefControl.h"
#include "sheets/IFormulario.h"

namespace talvero {

// Keeps each control's live state; a modal show runs `alMostrar` (the simulated user), if set.
class CFormMemoria : public IFormulario {
 public:
  CFormMemoria(std::string nombre, std::string titulo, std::vector<CDefControl> controles);

  std::string GetNombre() const override { return nombre_; }
  std::string GetTitulo() const override { return titulo_; }
  void LetTitulo(const std::string& titulo) override { titulo_ = titulo; }

  int NumControles() const override { return static_cast<int>(controles_.size()); }
  std::string GetNombreControl(int pos) const override;
  std::string GetTag(int pos) const override;
  void LetTag(int pos, const std::string& tag) override;
  std::optional<int> GetIndice(int pos) const override;
  bool GetHabilitado(int pos) const override;
  void LetHabilitado(int pos, bool habilitado) override;
  std::string GetValor(int pos) const override;
  void LetValor(int pos, const std::string& valor) override;
  std::string GetToolTip(int pos) const override;
  void LetToolTip(int pos, const std::string& texto) override;
  std::optional<int> PosicionDe(std::string_view nombre, std::optional<int> indice) const override;

  void MuestraModal() override;
  void Oculta() override { visible_ = false; }
  void Descarga() override;

  // Value of the control named `nombre` with index `indice`; the control must exist.
  std::string Valor(std::string_view nombre, std::optional<int> indice = std::nullopt) const;
  void LetValorDe(std::string_view nombre, const std::string& valor,
                  std::optional<int> indice = std::nullopt);

  void LetAlMostrar(std::function<void(CFormMemoria&)> alMostrar) {
    alMostrar_ = std::move(alMostrar);
  }
  int GetVecesMostrado() const { return vecesMostrado_; }
  int GetVecesDescargado() const { return vecesDescargado_; }
  bool GetVisible() const { return visible_; }

 private:
  // What a control's design does not fix: the rest (kind, name, index, container...) is read
  // from the design, which every control keeps as it was built.
  struct CControlVivo {
    std::string tag;
    std::string texto;
    std::string toolTip;
    bool habilitado = true;
    bool seleccionado = false;
  };
  const CDefControl& Diseno(int pos) const;
  CControlVivo& Control(int pos);
  const CControlVivo& Control(int pos) const;
  void Carga();

  std::string nombre_, titulo_, tituloDiseno_;
  std::vector<CDefControl> diseno_;
  std::vector<CControlVivo> controles_;
  std::function<void(CFormMemoria&)> alMostrar_;
  int vecesMostrado_ = 0, vecesDescargado_ = 0;
  bool visible_ = false;
};

}  // namespace talvero
