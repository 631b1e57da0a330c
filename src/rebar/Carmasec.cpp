// SPDX-License-Identifier: GPL-3.0-or-later
// Bars of one bar line.
#include "rebar/Carmasec.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/ICuadro.h"
#include "sections/CSeccG.h"
#include "sheets/Matriz.h"
#include "sheets/MemoriaAcotada.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "sheets/Verifica.h"
#include "solid/CPosi3D.h"

namespace talvero {

std::int32_t Carmasec::Ini(std::shared_ptr<const Cdiametro> diametros,
                           std::shared_ptr<const CPosi3D> posi3D, float xini, float xfin) {
  VERIFICA(diametros != nullptr, "una línea de armado necesita su catálogo de diámetros");
  diametros_ = std::move(diametros);
  posi3D_ = std::move(posi3D);
  xini_ = xini;
  xfin_ = xfin;
  return 0;
}

void Carmasec::AnyadeLinea(float yini, float zini, float yfin, float zfin, std::int32_t indiDiam,
                           std::int32_t numArma, bool ultimoNo, std::optional<bool> centrado) {
  const std::int32_t colocados = (ultimoNo && numArma > 1) ? numArma - 1 : numArma;
  for (std::int32_t a = 1; a <= colocados; ++a) {
    float t = 0.0f;
    if (numArma >= 2)
      t = static_cast<float>(a - 1) / static_cast<float>(numArma - 1);
    else if (centrado.value_or(false))
      t = 0.5f;
    AnyadeRedondo(yini + (yfin - yini) * t, zini + (zfin - zini) * t, indiDiam);
  }
}

void Carmasec::AnyadeLineaYcte(float /*anchoSec*/, std::int32_t indiDiam, std::int32_t numArma,
                               float coorZini, float coorZfin, float coorY, std::int32_t plano) {
  VERIFICA(plano == 0 || plano == 1, "plano de armado distinto de 0 y 1");
  if (indiDiam == 0) return;
  // An index outside the catalogue still goes to AnyadeRedondo, which reports it bar by bar.
  const bool valido = indiDiam >= diametros_->GetIndiMin() && indiDiam <= diametros_->GetIndiMax();
  const float d = valido ? diametros_->GetDiametroMetros(indiDiam) : 0.0f;
  const float y = plano == 0 ? coorY + d / 2 : coorY - d / 2;
  AnyadeLinea(y, coorZini, y, coorZfin, indiDiam, numArma, false, true);
}

void Carmasec::AnyadeRedondo(float y, float z, std::int32_t indiDiam) {
  if (indiDiam < diametros_->GetIndiMin() || indiDiam > diametros_->GetIndiMax()) {
    Mensaje(Icono::Error, "Error en la asignacion de diametro");
    return;
  }
  const CRedondo candidato{indiDiam, y, z};
  if (!CabeRedondo(candidato)) {
    Mensaje(Icono::Error, "Se ha intentado meter un redondo que no cabe");
    return;
  }
  redondos_.push_back(candidato);
}

bool Carmasec::CabeRedondo(const CRedondo& candidato) const {
  // A bar farther along either axis than half the two widest diameters cannot touch it: a line
  // of n bars then costs n comparisons per bar instead of n catalogue look-ups and roots.
  const float lejos =
      (Diametro(candidato) + diametros_->GetDiametroMetros(diametros_->GetIndiMax())) / 2;
  for (const CRedondo& r : redondos_) {
    if (std::fabs(candidato.y - r.y) >= lejos || std::fabs(candidato.z - r.z) >= lejos) continue;
    if (DistanciaEntreRedondos(candidato, r) < DistanciaMinima(candidato, r)) return false;
  }
  return true;
}

float Carmasec::DistanciaEntreRedondos(const CRedondo& a, const CRedondo& b) const {
  const float dy = a.y - b.y;
  const float dz = a.z - b.z;
  return std::sqrt(dy * dy + dz * dz);
}

float Carmasec::DistanciaMinima(const CRedondo& a, const CRedondo& b) const {
  return (Diametro(a) + Diametro(b)) / 2;
}

std::string Carmasec::GetLineaRedondos() const {
  if (redondos_.empty()) return "";
  float diametro = 0.0f, dista = 0.0f;
  const float epsilon = Diametro(redondos_.front()) / 20;
  // One bar lies on every line; it is written as a line of one.
  const bool regular = GetTodosMismoDiam(diametro, epsilon) && GetSonTodosEquidis(dista, epsilon) &&
                       (redondos_.size() == 1 || GetSonTodosMismoPlano(epsilon));
  if (!regular) return "";
  return std::to_string(redondos_.size()) + " " + diametros_->GetRefGener() + " " +
         TextoMilimetros(diametro);
}

std::string Carmasec::TextoMilimetros(float diametro) {
  // The millimetres as the metres written read back: a function of the diameter alone, which a
  // search writes for the few diameters of a catalogue candidate after candidate.
  thread_local CMemoriaAcotada<std::uint32_t, std::string, 32> escritos;
  return escritos.Busca(std::bit_cast<std::uint32_t>(diametro), [diametro] {
    return TextoGeneral(LeeNumero(TextoGeneral(diametro)) * 1000);
  });
}

bool Carmasec::GetSonTodosMismoPlano(float epsilon) const {
  bool mismaY = true, mismaZ = true;
  for (std::size_t i = 1; i < redondos_.size(); ++i) {
    if (std::fabs(redondos_[i].y - redondos_[i - 1].y) > epsilon) mismaY = false;
    if (std::fabs(redondos_[i].z - redondos_[i - 1].z) > epsilon) mismaZ = false;
  }
  return mismaY != mismaZ;
}

bool Carmasec::GetSonTodosEquidis(float& dista, float epsilon) const {
  dista = 0.0f;
  if (redondos_.size() < 2) return true;
  dista = DistanciaEntreRedondos(redondos_[0], redondos_[1]);
  for (std::size_t i = 1; i + 1 < redondos_.size(); ++i)
    if (std::fabs(DistanciaEntreRedondos(redondos_[i], redondos_[i + 1]) - dista) > epsilon)
      return false;
  return true;
}

bool Carmasec::GetTodosMismoDiam(float& diametro, float epsilon) const {
  diametro = redondos_.empty() ? 0.0f : Diametro(redondos_.front());
  for (const CRedondo& r : redondos_)
    if (std::fabs(Diametro(r) - diametro) > epsilon) return false;
  return true;
}

std::vector<Carmasec::CBarra> Carmasec::Barras() const {
  std::vector<CBarra> barras;
  barras.reserve(redondos_.size());
  for (const CRedondo& r : redondos_) barras.push_back({r.y, r.z, Diametro(r)});
  return barras;
}

void Carmasec::Dibuja(ICuadro& cuadroi) const {
  for (const CRedondo& r : redondos_) cuadroi.bolita(r.z, r.y, Diametro(r) / 2);
}

void Carmasec::DibujaSeccion(ICuadro& cuadro, std::int32_t tipoOrienta, float /*coorCorte*/,
                             float escala, std::int16_t& color) const {
  color = 0;
  constexpr double kGrado = 3.14159265358979323846 / 180.0;
  // The hexagon's directions are the same for every bar.
  float coseno[6], seno[6];
  for (std::int32_t v = 0; v < 6; ++v) {
    const double angulo = (30.0 + 60.0 * v) * kGrado;
    coseno[v] = static_cast<float>(std::cos(angulo));
    seno[v] = static_cast<float>(std::sin(angulo));
  }
  CMatriz hexagono = CMatriz::Puntos(7);
  for (const CRedondo& r : redondos_) {
    // Circumradius equals the diameter, not the radius: the drawn prism is deliberately larger.
    const float radio = Diametro(r);
    for (std::int32_t v = 1; v <= 6; ++v) {
      hexagono(v, 1) = r.y + radio * coseno[v - 1];
      hexagono(v, 2) = r.z + radio * seno[v - 1];
    }
    hexagono(7, 1) = hexagono(1, 1);
    hexagono(7, 2) = hexagono(1, 2);
    CSeccG inicio;
    inicio.asigna_coor(7, hexagono);
    inicio.ptoyd(xini_);
    CSeccG fin = inicio;  // the far end of the prism has the same outline
    fin.ptoyd(xfin_);
    inicio.DibujaSeccion(cuadro, &fin, posi3D_.get(), tipoOrienta, escala, 0);
  }
}

}  // namespace talvero
