// SPDX-License-Identifier: GPL-3.0-or-later
// The unit the window shows and takes loads in: kN and kN·m, or t and t·m (1 t = 10 kN). The
// calculation, the project's fields and talvero-calc keep the hypotheses in t; the window
// converts at its surface.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvero {

struct CRango;

enum class UnidadesCargas { Toneladas, KiloNewtons };

// The unit of the project files and of talvero-calc: a file that names none is in t.
inline constexpr UnidadesCargas kUnidadesProyecto = UnidadesCargas::Toneladas;
// A new project in the window.
inline constexpr UnidadesCargas kUnidadesNuevo = UnidadesCargas::KiloNewtons;
// kN in one t: exactly 10.
inline constexpr double kKNPorTonelada = 10.0;
// What the window states while it shows t.
inline constexpr const char* kEquivalenciaTonelada = "1 t = 10 kN";

// Where a report (and so a project) names units other than t: object and value.
inline constexpr const char* kObjetoUnidades = "Unidades";
inline constexpr const char* kTagUnidades = "unidadesCargas";

// The project's text of the units ("t", "kN") and its reading (any letter case).
const char* NombreUnidades(UnidadesCargas unidades);
std::optional<UnidadesCargas> LeeUnidades(std::string_view texto);
// "t" or "kN" for a force (N, V, VT: k = 1, 3, 5), "t·m" or "kN·m" for a moment (M, MT: 2, 4).
const char* UnidadCarga(int k, UnidadesCargas unidades);
// The range of load component k typed in `unidades`: that of Rangos.h (t, t·m) scaled.
const CRango& RangoCargaEn(int k, UnidadesCargas unidades);

// A characteristic load by type (kept in kN or kN·m) as the window shows it in `unidades`: in
// kN as the checks write numbers; in t the shortest text that, typed again, gives back the
// same kN.
std::string TextoCargaTipo(double kN, UnidadesCargas unidades);
// A calculated load (a combination's, kN or kN·m) in `unidades`, as the checks write numbers.
std::string TextoCargaCalculada(double kN, UnidadesCargas unidades);
// A load by type typed in `unidades`, in kN or kN·m.
double CargaTipoDeTecleado(double tecleado, UnidadesCargas unidades);
// A load a report keeps in t or t·m (its P_n..., the text of a single-precision kN value / 10),
// in kN or kN·m: of the single-precision values near ten times it whose t value is that one,
// the one with the shortest text, so that a load typed in kN with up to six significant digits
// comes back as typed. None when the text, or ten times it, is not a number finite in single
// precision.
std::optional<float> KNDesdeToneladas(std::string_view textoT);
// A load written in t or t·m (a report's P_n...) as a text in `unidades`; texts that are not a
// number stay as they are.
std::string TextoDesdeToneladas(const std::string& textoT, UnidadesCargas unidades);

}  // namespace talvero
