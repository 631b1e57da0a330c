// SPDX-License-Identifier: GPL-3.0-or-later
// Placement of a body in the model.
#include "solid/CPosi3D.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace talvero {
namespace {

constexpr double kGradoARadian = 0.0174532925199433;

// The sine and cosine of `giro` (rad) in single precision, as the library's double ones round.
// Every piece is turned by 0 or a quarter turn, once per set-up of a footing: sin(±0) = ±0 and
// cos(±0) = 1 exactly (C, Annex F), and the last other angle is kept (per thread: the buildings'
// footings are set up in parallel).
void SenoCoseno(float giro, float& seno, float& coseno) {
  if (giro == 0) {
    seno = giro;
    coseno = 1;
    return;
  }
  struct CUltimo {
    std::uint32_t bits = 0;
    bool hay = false;
    float seno = 0, coseno = 1;
  };
  thread_local CUltimo ultimo;
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(giro);
  if (!ultimo.hay || ultimo.bits != bits) {
    ultimo.seno = static_cast<float>(std::sin(static_cast<double>(giro)));
    ultimo.coseno = static_cast<float>(std::cos(static_cast<double>(giro)));
    ultimo.bits = bits;
    ultimo.hay = true;
  }
  seno = ultimo.seno;
  coseno = ultimo.coseno;
}

}  // namespace

void CPosi3D::LetTraslacion(float x, float y, float z) {
  traslaX_ = x;
  traslaY_ = y;
  traslaZ_ = z;
}

void CPosi3D::LetGiroGrados(float gx, float gy, float gz) {
  giroX_ = static_cast<float>(gx * kGradoARadian);
  giroY_ = static_cast<float>(gy * kGradoARadian);
  giroZ_ = static_cast<float>(gz * kGradoARadian);
  SenoCoseno(giroX_, senoGiroX_, cosenoGiroX_);
  SenoCoseno(giroY_, senoGiroY_, cosenoGiroY_);
  SenoCoseno(giroZ_, senoGiroZ_, cosenoGiroZ_);
}

void CPosi3D::TranfPtoXYZ(float& x, float& y, float& z) const {
  const float x0 = x, y0 = y, z0 = z;
  const float y1 = y0 * cosenoGiroX_ - z0 * senoGiroX_;
  const float z1 = y0 * senoGiroX_ + z0 * cosenoGiroX_;
  const float x2 = x0 * cosenoGiroY_ + z1 * senoGiroY_;
  const float z2 = -x0 * senoGiroY_ + z1 * cosenoGiroY_;
  const float x3 = x2 * cosenoGiroZ_ - y1 * senoGiroZ_;
  const float y3 = x2 * senoGiroZ_ + y1 * cosenoGiroZ_;
  x = x3 + traslaX_;
  y = y3 + traslaY_;
  z = z2 + traslaZ_;
}

void CPosi3D::TranfPtos(CMatriz& pto2YZ, CLista& pto1X) const {
  for (int i = 1; i <= pto2YZ.Fin1(); ++i) TranfPtoXYZ(pto1X(i), pto2YZ(i, 1), pto2YZ(i, 2));
}

bool CPosi3D::HayMovimiento() const {
  return traslaX_ != 0 || traslaY_ != 0 || traslaZ_ != 0 || giroX_ != 0 || giroY_ != 0 ||
         giroZ_ != 0;
}

}  // namespace talvero
