// SPDX-License-Identifier: GPL-3.0-or-later
// The abstract window over real widgets: built from a window's control table, in its order.
#pragma once

#include <QFont>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/IFormulario.h"
#include "sheets/Verifica.h"
#include "ui/CDefVentana.h"

namespace talvero {

// Each widget carries its tag ("tag") and control-array index ("indice") as properties; a form
// sheet reaches the widgets through this adapter. The window and the widgets are not owned.
class CFormularioQt : public IFormulario {
 public:
  // Creates the controls of `def` on `lienzo` (the client area of `ventana`). A main window lays
  // out its frames and loose controls itself: they get only the design's size (a frame its
  // whole size, a field its width), while what a frame holds keeps its place in it.
  CFormularioQt(const CDefVentana& def, QWidget& ventana, QWidget& lienzo);
  // A window of its own: a new modal dialog holding the controls, released with the adapter.
  CFormularioQt(const CDefVentana& def, QWidget* padre);
  ~CFormularioQt() override;
  CFormularioQt(const CFormularioQt&) = delete;
  CFormularioQt& operator=(const CFormularioQt&) = delete;

  QWidget& Ventana() const { return ventana_; }
  // Screen pixels per design pixel (see Escala.h); every control and the face follow it.
  double GetEscala() const { return escala_; }
  void Escala(double factor);
  // The client area the design needs at the current scale.
  QSize TamanyoCliente() const;
  int Pixeles(int twips) const;

  std::string GetNombre() const override { return def_.nombre; }
  std::string GetTitulo() const override;
  void LetTitulo(const std::string& titulo) override;

  int NumControles() const override { return static_cast<int>(widgets_.size()); }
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

  // Modal for a dialog window; the main window is never shown modally.
  void MuestraModal() override;
  void Oculta() override;
  void Descarga() override;

  // A result field shows `texto` until its value is written again; the sheet still reads the
  // value written.
  void LetTextoMostrado(int pos, const std::string& texto);

  QWidget& Widget(int pos) const;
  // The widget of the control named `nombre` with index `indice`; it must exist.
  template <class W>
  W& Control(std::string_view nombre, std::optional<int> indice = std::nullopt) const {
    auto* w = qobject_cast<W*>(&Widget(Posicion(nombre, indice)));
    VERIFICA(w != nullptr, "control de otro tipo");
    return *w;
  }
  // The value of a control by name, as the form sheet sees it.
  std::string Valor(std::string_view nombre, std::optional<int> indice = std::nullopt) const {
    return GetValor(Posicion(nombre, indice));
  }
  void LetValorDe(std::string_view nombre, const std::string& valor,
                  std::optional<int> indice = std::nullopt) {
    LetValor(Posicion(nombre, indice), valor);
  }

 private:
  int Posicion(std::string_view nombre, std::optional<int> indice) const;
  const CDefControl& Def(int pos) const;
  QWidget* CreaWidget(const CDefControl& c, QWidget& padre);
  // Puts every control back to its design state (a window reloaded after unloading).
  // `recienCreados`: the widgets were just made; a child is then only hidden when its design
  // hides it, since it shows with its window otherwise.
  void AplicaDiseno(bool recienCreados = false);

  void Construye(QWidget& lienzo);
  // Places and sizes every control and sets the faces for the current scale.
  void Coloca();
  // The window's face at the current scale.
  QFont Letra() const;

  std::unique_ptr<QWidget> propia_;
  const CDefVentana& def_;
  QWidget& ventana_;
  std::vector<QWidget*> widgets_;
  bool principal_ = false;  // a main window's client area: the window sizes itself
  double escala_ = 1.0;
};

// A figure as a result field shows it: a leading zero before the point (".05" is "0.05").
std::string TextoEnPantalla(const std::string& valor);

}  // namespace talvero
