// SPDX-License-Identifier: GPL-3.0-or-later
// A material: name, type code and up to five named mechanical properties.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace talvero {

class IHojaDat;

// Concrete ("Hormigon", type 0) or soil ("tierra", type 3); types 1 and 2 have the concrete's
// properties. Property codes 1..5 (see the table in Ini), 7 the shear modulus.
class Cmateria {
 public:
  static constexpr std::int32_t kHormigon = 0;
  static constexpr std::int32_t kTierra = 3;

  // From the built-in defaults of type 0 or 3; any other type: message and false.
  bool IniSegunTipo(std::int32_t tipomat);
  // `dato[i]` is property i + 1; false (with a message) when the weight per volume is not > 0.
  bool Ini(const std::string& nombre, std::int32_t tipoMaterial, const std::array<double, 5>& dato);

  // Property 1..5 (must be defined for this material) or 7 (shear modulus E / (2 (1 + nu))).
  float GetPropMateria(std::int32_t propMater) const;
  bool GetPropDefinida(std::int32_t propMater) const;
  // Passive earth thrust on a wall h high and `lado` wide, divided by 1 <= coefMin <= 2.
  // Part of the design's interface: no program calls it (tools/funciones-sin-uso).
  float GetEmpujePasivo(float h, float lado, float coefMin) const;
  // Writes the material as an object named after it, references qualified by that name.
  // Part of the design's interface: no program calls it (tools/funciones-sin-uso).
  void OutDatHoja(IHojaDat& hojaDat) const;

  const std::string& GetNombre() const { return nombre_; }
  std::int32_t GetTipoMat() const { return tipoMat_; }

 private:
  struct CPropiedad {
    float valor = 0;
    bool definida = false;
    // Texts of the property table, which live for ever: a material is copied with every footing
    // the sizing tries, and two strings per property were allocated each time.
    const char* nombre = "";
    const char* descripcion = "";
  };
  const CPropiedad& Propiedad(std::int32_t propMater) const;

  std::string nombre_;
  std::int32_t tipoMat_ = 0;
  std::array<CPropiedad, 5> propiedades_{};  // property i at [i - 1]
};

}  // namespace talvero
