// SPDX-License-Identifier: GPL-3.0-or-later
// A window built the first time anything asks for it: the loads dialog is not built at start.
#pragma once

#include <functional>
#include <string>

#include "sheets/IFormulario.h"
#include "sheets/Verifica.h"

namespace talvero {

// Stands for the window `crea` returns, which it calls once, on the first use of any operation;
// every operation then goes to that window. The window outlives this adapter.
class CFormularioDiferido : public IFormulario {
 public:
  explicit CFormularioDiferido(std::function<IFormulario&()> crea) : crea_(std::move(crea)) {
    VERIFICA(static_cast<bool>(crea_), "una ventana diferida necesita quien la cree");
  }

  std::string GetNombre() const override { return Real().GetNombre(); }
  std::string GetTitulo() const override { return Real().GetTitulo(); }
  void LetTitulo(const std::string& titulo) override { Real().LetTitulo(titulo); }

  int NumControles() const override { return Real().NumControles(); }
  std::string GetNombreControl(int pos) const override { return Real().GetNombreControl(pos); }
  std::string GetTag(int pos) const override { return Real().GetTag(pos); }
  void LetTag(int pos, const std::string& tag) override {
    Real().LetTag(pos, tag);
    CambianTags();
  }
  std::optional<int> GetIndice(int pos) const override { return Real().GetIndice(pos); }
  bool GetHabilitado(int pos) const override { return Real().GetHabilitado(pos); }
  void LetHabilitado(int pos, bool habilitado) override { Real().LetHabilitado(pos, habilitado); }
  std::string GetValor(int pos) const override { return Real().GetValor(pos); }
  void LetValor(int pos, const std::string& valor) override { Real().LetValor(pos, valor); }
  std::string GetToolTip(int pos) const override { return Real().GetToolTip(pos); }
  void LetToolTip(int pos, const std::string& texto) override { Real().LetToolTip(pos, texto); }

  void MuestraModal() override { Real().MuestraModal(); }
  void Oculta() override { Real().Oculta(); }
  void Descarga() override {
    Real().Descarga();
    CambianTags();
  }

 private:
  IFormulario& Real() const {
    if (real_ == nullptr) real_ = &crea_();
    return *real_;
  }

  std::function<IFormulario&()> crea_;
  mutable IFormulario* real_ = nullptr;
};

}  // namespace talvero
