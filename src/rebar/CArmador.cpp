// SPDX-License-Identifier: GPL-3.0-or-later
// Bar arrangement chooser.
#include "rebar/CArmador.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "rebar/CRejilla.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "sheets/Verifica.h"

namespace talvero {
namespace {

std::int32_t RedondeaEntero(float valor) {
  const long long n = RedondeaPar(valor);
  return static_cast<std::int32_t>(std::clamp<long long>(
      n, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

bool CArmador::Ini(float area, std::shared_ptr<const Cdiametro> diametros, float& lado,
                   bool cerrado, float separMin, float separMax, float nMin, float nMax,
                   float& recub, float multiplo) {
  VERIFICA(diametros != nullptr, "el armador necesita un catálogo de diámetros");
  if (2 * recub > lado) {
    Mensaje(Icono::Error, "Recubrimiento incompatible con ancho. Se hacen cero.");
    recub = 0.0f;
    lado = 0.0f;
  }
  if (separMax == 0.0f) separMax = lado;
  if (multiplo <= 0.0f) Mensaje(Icono::Error, "Error: el múltipo debe ser >= 0");
  if (nMin < 1.0f) Mensaje(Icono::Error, "Error: el número minimo de redondos debe ser 1");
  if (nMax < nMin)
    Mensaje(Icono::Error,
            "Error: el número máximo de redondos debe ser mayor que el número mínimo");

  diametros_ = std::move(diametros);
  area_ = area;
  lado_ = lado;
  recub_ = recub;
  cerrado_ = cerrado;
  separMin_ = separMin;
  separMax_ = separMax;
  nMin_ = RedondeaEntero(nMin);
  nMax_ = RedondeaEntero(nMax);
  // A multiple that rounds below one bar cannot be honoured; the search then counts single bars.
  multiplo_ = RedondeaPar(multiplo) >= 1 ? multiplo : 1.0f;
  opciones_.clear();
  BuscaArmados();
  return true;
}

void CArmador::BuscaArmados() {
  const long long multiploEntero = RedondeaPar(multiplo_);
  for (std::int32_t k = diametros_->GetIndiMin(); k <= diametros_->GetIndiMax(); ++k) {
    const float a = diametros_->GetAreaIndice(k);
    long long n = RedondeaPar(area_ / a);
    // The count only grows from here on; stopping now also keeps it far from overflow.
    if (n > nMax_) continue;
    float e = a * static_cast<float>(n) - area_;
    if (e < -area_ / 100 ||
        (reglaCubre_ && n <= nMax_ && !reglaCubre_(static_cast<std::int32_t>(n), k))) {
      ++n;
      e = a * static_cast<float>(n) - area_;
    }
    if (n % multiploEntero != 0) {
      const float veces = std::trunc(static_cast<float>(n) / multiplo_) + 1;
      n = RedondeaPar(veces * multiplo_);
      e = a * static_cast<float>(n) - area_;
    }
    if (!(e < 0.8f * area_) || n < nMin_ || n > nMax_) continue;
    const float d = diametros_->GetDiametroMetros(k);
    const float s = GetSeparacion(static_cast<std::int32_t>(n), d);
    const bool cabe = reglaCabeBarras_ ? reglaCabeBarras_(static_cast<std::int32_t>(n), k)
                      : reglaCabe_
                          ? reglaCabe_(std::to_string(n) + " " + diametros_->GetRefGener() + " " +
                                       diametros_->GetDiamRefer(k))
                          : s >= d && s >= separMin_;
    if (cabe && s <= separMax_) AnyadeArmado(k, static_cast<std::int32_t>(n));
  }
}

void CArmador::AnyadeArmado(std::int32_t indiDiam, std::int32_t numArma) {
  opciones_.push_back({numArma, indiDiam});
}

const CArmador::COpcion& CArmador::Opcion(std::int32_t indice) const {
  VERIFICA(indice >= 1 && indice <= GetNumRedondos(), "opción de armado fuera de la lista");
  return opciones_[static_cast<std::size_t>(indice - 1)];
}

void CArmador::PasaRedondosGrid(CRejilla& gridAux) const {
  gridAux.LetColumnas(5);
  gridAux.LetAnchoColumna(0, 600);
  for (std::int32_t c = 1; c <= 3; ++c) gridAux.LetAnchoColumna(c, 800);
  gridAux.LetFilas(GetNumRedondos() + 1);
  for (std::int32_t r = 1; r <= GetNumRedondos(); ++r) {
    const COpcion& op = Opcion(r);
    const float a = diametros_->GetAreaIndice(op.indiDiam);
    const float s = GetSeparacion(op.numArma, diametros_->GetDiametroMetros(op.indiDiam));
    gridAux.LetTexto(r, 0, GetLinea(r));
    gridAux.LetTexto(r, 1, FormatoDosDecimales(a * 10000.0f));
    gridAux.LetTexto(r, 2, FormatoDosDecimales(static_cast<float>(op.numArma) * a * 10000.0f));
    gridAux.LetTexto(r, 3,
                     diametros_->GetRefGener() + " " + diametros_->GetDiamRefer(op.indiDiam) +
                         " c/" + FormatoEntero(std::trunc(s * 100.0f)));
    gridAux.LetTexto(r, 4, "");
  }
}

float CArmador::GetSeparacion(std::int32_t numArma, float diametro) const {
  if (lado_ <= 0.0f) return 0.0f;
  if (cerrado_) {
    if (numArma < 1) return 0.0f;
    return multiplo_ * (lado_ - 2 * recub_ - diametro) / static_cast<float>(numArma);
  }
  const float x = lado_ * multiplo_ - 2 * recub_;
  if (numArma <= 1) return x / 2;
  return (x - diametro) / static_cast<float>(numArma - 1);
}

std::string CArmador::GetLinea(std::int32_t indice) const {
  const COpcion& op = Opcion(indice);
  return std::to_string(op.numArma) + " " + diametros_->GetRefGener() + " " +
         diametros_->GetDiamRefer(op.indiDiam);
}

}  // namespace talvero
