// SPDX-License-Identifier: GPL-3.0-or-later
// The loads dialog's logic over its window: typed loads (kN, kN·m or t, t·m) to the hypothesis
// matrix and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sheets/Matriz.h"
#include "ui/CEntradaNumerica.h"
#include "ui/UnidadesCargas.h"

namespace talvero {

class IFormulario;

// Box Text1(i), i < 9, holds hypothesis i / 3 + 1, component i % 3 + 1 (N, M, V); Text1(9 + i)
// holds hypothesis i / 2 + 1, component i % 2 + 4 (MT about x, VT along z); stored = typed x
// factor, the typed value in the window's units (t and t·m unless told otherwise). Label1(k)
// heads column k with its unit and Label4 states "1 t = 10 kN" while the units are t.
class CLogicaCargas {
 public:
  // Components per hypothesis: N, M, V, MT, VT.
  static constexpr int kComponentes = 5;

  // The window (frmCargas) outlives the logic; one window is reused for every opening.
  explicit CLogicaCargas(IFormulario& frmCargas);

  // Fills the boxes from `matHipNMV` and the factor box, shows the window modally and, when the
  // user accepted, copies the typed values into `matHipNMV`. True when accepted. A 3 x 3 matrix
  // shows MT and VT as 0 and takes only N, M, V back.
  bool Ini(CMatriz& matHipNMV, float coefMayoraSC);
  // "Aceptar": the boxes into the dialog's matrix, then the window is unloaded. A box whose text
  // is not one number is refused with its message and the window stays open.
  void Acepta();
  CEntradaNumerica& Entrada() { return entrada_; }
  // "Cancelar" or closing the window.
  void Cancela();

  const CMatriz& GetMatriz() const { return matriz_; }
  // The units the boxes take and show from the next opening; their ranges are scaled to them.
  void LetUnidades(UnidadesCargas unidades);
  UnidadesCargas GetUnidades() const { return unidades_; }

  // -10 for N, M and MT, +10 for V and VT (k = 1 .. 5): stored kN per typed t.
  static float Factor(int k);
  // The text a box shows for a stored value of component k, in t or t·m.
  static std::string Tecleado(float almacenado, int k);
  // The stored value of a typed text for component k, in t or t·m; none when it is out of
  // single range.
  static std::optional<float> Almacenado(std::string_view tecleado, int k);
  // As those two, in `unidades`. In kN the text is the shortest that reads back to the same
  // stored value (15 shows "15", never "14.99999").
  static std::string Tecleado(float almacenado, int k, UnidadesCargas unidades);
  static std::optional<float> Almacenado(std::string_view tecleado, int k, UnidadesCargas unidades);
  // The stored value of a load a project file holds in t or t·m (`textoT`, as written from a
  // stored value) for a window in `unidades`. In kN, of the stored values whose t text is that
  // one, the one whose kN text is shortest: a load typed in kN with up to six significant
  // digits comes back as typed.
  static std::optional<float> AlmacenadoDeProyecto(std::string_view textoT, int k,
                                                   UnidadesCargas unidades);

 private:
  IFormulario& frm_;
  CMatriz matriz_;
  bool aceptado_ = false;
  UnidadesCargas unidades_ = kUnidadesProyecto;
  CEntradaNumerica entrada_;
};

}  // namespace talvero
