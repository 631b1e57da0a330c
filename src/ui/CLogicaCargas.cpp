// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion between the loads dialog's boxes (kN, kN·m or t, t·m) and the hypothesis matrix
// (kN, kN·m in the model's signs).
#include "ui/CLogicaCargas.h"

#include <cmath>
#include <string>

#include "footing/Rangos.h"
#include "loads/NumHipotesis.h"
#include "sheets/IFormulario.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "sheets/Verifica.h"

namespace talvero {

namespace {

int Posicion(const IFormulario& frm, const char* nombre, int indice) {
  const auto pos = PosicionControl(frm, nombre, indice);
  VERIFICA(pos.has_value(), "falta un control de la ventana de cargas");
  return *pos;
}

constexpr int kCajas = 3 * CLogicaCargas::kComponentes;

// Boxes 0..8 keep N, M, V of the three hypotheses; MT and VT follow them from box 9.
void Componente(int caja, int& j, int& k) {
  if (caja < 9) {
    j = caja / 3 + 1, k = caja % 3 + 1;
  } else {
    j = (caja - 9) / 2 + 1, k = (caja - 9) % 2 + 4;
  }
}

constexpr const char* kNombres[5] = {"N", "M", "V", "MT", "VT"};

std::vector<CCampoNumerico> CamposCargas(UnidadesCargas unidades) {
  std::vector<CCampoNumerico> campos;
  for (int i = 0; i < kCajas; ++i) {
    int j, k;
    Componente(i, j, k);
    campos.push_back({"Text1", i, "Hipotesis " + std::to_string(j) + ", " + kNombres[k - 1],
                      UnidadCarga(k, unidades), &RangoCargaEn(k, unidades)});
  }
  return campos;
}

// The sign that takes a typed kN to the model's axes: -1 for N, M and MT, +1 for V and VT.
float Signo(int k) { return CLogicaCargas::Factor(k) < 0 ? -1.0f : 1.0f; }

}  // namespace

CLogicaCargas::CLogicaCargas(IFormulario& frmCargas)
    : frm_(frmCargas),
      matriz_(1, kHipotesisVentana, 1, kComponentes),
      entrada_(CamposCargas(unidades_)) {}

void CLogicaCargas::LetUnidades(UnidadesCargas unidades) {
  if (unidades == unidades_) return;
  unidades_ = unidades;
  auto alMarcar = std::move(entrada_.alMarcar);
  entrada_ = CEntradaNumerica(CamposCargas(unidades));
  entrada_.alMarcar = std::move(alMarcar);
}

float CLogicaCargas::Factor(int k) { return k == 3 || k == 5 ? 10.0f : -10.0f; }

std::string CLogicaCargas::Tecleado(float almacenado, int k) {
  // Through the stored value's text, so that a stored -123.4 shows "12.34"; + 0.0 avoids "-0".
  return TextoGeneral(LeeNumero(TextoGeneral(almacenado)) / Factor(k) + 0.0);
}

std::optional<float> CLogicaCargas::Almacenado(std::string_view tecleado, int k) {
  const std::optional<float> leido = LeeNumeroSingle(tecleado);
  if (!leido) return std::nullopt;
  const float valor = *leido * Factor(k);
  if (!std::isfinite(valor)) return std::nullopt;
  return valor + 0.0f;  // + 0 keeps an unloaded -0 out of the matrix
}

std::string CLogicaCargas::Tecleado(float almacenado, int k, UnidadesCargas unidades) {
  if (unidades == UnidadesCargas::Toneladas) return Tecleado(almacenado, k);
  return TextoExacto(almacenado * Signo(k) + 0.0f);
}

std::optional<float> CLogicaCargas::Almacenado(std::string_view tecleado, int k,
                                               UnidadesCargas unidades) {
  if (unidades == UnidadesCargas::Toneladas) return Almacenado(tecleado, k);
  const std::optional<float> leido = LeeNumeroSingle(tecleado);
  if (!leido) return std::nullopt;
  return *leido * Signo(k) + 0.0f;
}

std::optional<float> CLogicaCargas::AlmacenadoDeProyecto(std::string_view textoT, int k,
                                                         UnidadesCargas unidades) {
  const std::optional<float> directo = Almacenado(textoT, k);
  if (unidades == UnidadesCargas::Toneladas || !directo) return directo;
  const std::optional<float> kN = KNDesdeToneladas(textoT);
  if (!kN) return directo;
  return *kN * Signo(k) + 0.0f;
}

bool CLogicaCargas::Ini(CMatriz& matHipNMV, float coefMayoraSC) {
  const int columnas = matHipNMV.Fin2() >= kComponentes ? kComponentes : 3;
  for (int i = 0; i < kCajas; ++i) {
    int j, k;
    Componente(i, j, k);
    frm_.LetValor(Posicion(frm_, "Text1", i),
                  Tecleado(k <= columnas ? matHipNMV(j, k) : 0, k, unidades_));
  }
  for (int k = 1; k <= kComponentes; ++k)
    if (const auto pos = PosicionControl(frm_, "Label1", k - 1))
      frm_.LetValor(*pos, std::string(kNombres[k - 1]) + " (" + UnidadCarga(k, unidades_) + ")");
  if (const auto pos = PosicionControl(frm_, "Label4", std::nullopt))
    frm_.LetValor(*pos, unidades_ == UnidadesCargas::Toneladas ? kEquivalenciaTonelada : "");
  frm_.LetValor(Posicion(frm_, "Text2", 0), TextoGeneral(coefMayoraSC));
  aceptado_ = false;
  entrada_.Desmarca(frm_);
  frm_.MuestraModal();
  if (aceptado_)
    for (int j = 1; j <= kHipotesisVentana; ++j)
      for (int k = 1; k <= columnas; ++k) matHipNMV(j, k) = matriz_(j, k);
  return aceptado_;
}

void CLogicaCargas::Acepta() {
  if (!entrada_.Valida(frm_)) return;
  for (int i = 0; i < kCajas; ++i) {
    int j, k;
    Componente(i, j, k);
    const int pos = Posicion(frm_, "Text1", i);
    const std::optional<float> valor = Almacenado(frm_.GetValor(pos), k, unidades_);
    if (!valor)
      Mensaje(Icono::Error, "Error : valor fuera de rango en la referencia " + frm_.GetTag(pos));
    matriz_(j, k) = valor.value_or(0.0f);
  }
  aceptado_ = true;
  frm_.Descarga();
}

void CLogicaCargas::Cancela() {
  aceptado_ = false;
  frm_.Descarga();
}

}  // namespace talvero
