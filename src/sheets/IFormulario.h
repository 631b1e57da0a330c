// SPDX-License-Identifier: GPL-3.0-or-later
// The abstract window a form sheet works over: named controls in a fixed order, found by tag.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvero {

// A window; controls are addressed by their position 0..NumControles()-1 in the window's order.
// A control's value is its default property: a text box's text, a label's caption, an option
// button's or check box's state ("True"/"False"), a scroll bar's value.
class IFormulario {
 public:
  virtual ~IFormulario() = default;

  virtual std::string GetNombre() const = 0;  // "frmZapata"
  virtual std::string GetTitulo() const = 0;
  virtual void LetTitulo(const std::string& titulo) = 0;

  virtual int NumControles() const = 0;
  virtual std::string GetNombreControl(int pos) const = 0;
  virtual std::string GetTag(int pos) const = 0;
  virtual void LetTag(int pos, const std::string& tag) = 0;
  virtual std::optional<int> GetIndice(int pos) const = 0;
  virtual bool GetHabilitado(int pos) const = 0;
  virtual void LetHabilitado(int pos, bool habilitado) = 0;
  virtual std::string GetValor(int pos) const = 0;
  virtual void LetValor(int pos, const std::string& valor) = 0;
  virtual std::string GetToolTip(int pos) const = 0;
  virtual void LetToolTip(int pos, const std::string& texto) = 0;
  // Position of the control named `nombre` (exact) with control-array index `indice`, or none:
  // what PosicionControl answers. This one asks each control for its name; a window that holds
  // its controls looks through them without copying a name.
  virtual std::optional<int> PosicionDe(std::string_view nombre, std::optional<int> indice) const;

  // Shows the window modally; returns when it is hidden or unloaded.
  virtual void MuestraModal() = 0;
  // Hides the window, keeping its state.
  virtual void Oculta() = 0;
  // Closes the window; its controls go back to their design state.
  virtual void Descarga() = 0;

  // Grows whenever any control's tag may have changed, so that sheets can keep a tag index.
  std::uint64_t GetVersionTags() const { return versionTags_; }

 protected:
  // Implementations call it from LetTag and wherever they restore the design's tags.
  void CambianTags() { ++versionTags_; }

 private:
  std::uint64_t versionTags_ = 0;
};

// Position of the control named `nombre` (exact) with control-array index `indice`, or none.
std::optional<int> PosicionControl(const IFormulario& frm, std::string_view nombre,
                                   std::optional<int> indice = std::nullopt);

// Positions, in window order, of every control whose tag is `tag` without regard to case.
std::vector<int> PosicionesPorTag(const IFormulario& frm, std::string_view tag);

// The value of a checked option button or check box, as the windows accept it.
bool EsValorVerdadero(std::string_view valor);

}  // namespace talvero
