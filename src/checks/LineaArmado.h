// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the bars of a line fit a footing face: the one rule the check "separacion_minima", the
// arrangement chooser and sizing share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace talvero {

class Cdiametro;

// Least diameter of a footing's bars, mm (EHE-08 art. 58.8.2): the check "diametro_minimo".
inline constexpr double kDiametroMinimoZapata = 12;

// Least clear distance between bars of phi mm: max(phi, 20 mm) (EHE-08 art. 69.4.1;
// EN 1992-1-1 8.2(2) with k1 = 1; the aggregate's dg + k2 is not known here).
double SeparacionLibreMinima(double phi);
// The clear distance between `numBarras` (at least 2) bars of phi mm whose axes run over `tramo`
// mm: the spacing between axes less one diameter.
double SeparacionLibre(int numBarras, double phi, double tramo);
// Whether `numBarras` bars of phi mm fit with their axes over `tramo` mm: one bar always does,
// more when their clear distance reaches SeparacionLibreMinima (at the checks' printed precision,
// CumpleLimite). A footing's bars run between the covers: tramo = (side - 2 rec) x 1000.
bool CabenBarras(int numBarras, double phi, double tramo);

// Whether bars of phi mm may be a footing's: at least kDiametroMinimoZapata at the checks'
// printed precision, as "diametro_minimo" judges them.
bool DiametroDeZapata(double phi);

// CabenBarras for the line `linea` ("13 fi 10", read as every bar line is) across a face `ancho`
// m wide inside the cover `recub` (m). A line that does not read, counts no bar, or names no
// catalogue diameter fits nothing; no message is shown.
bool CabeLineaArmado(const Cdiametro& diametros, const std::string& linea, float ancho,
                     float recub);
// A line a footing face may take: it fits (CabeLineaArmado) and its bars are of a footing's
// diameter (DiametroDeZapata).
bool LineaDeZapata(const Cdiametro& diametros, const std::string& linea, float ancho, float recub);
// What CabeLineaArmado judges once the line is read: `numBarras` bars of phi mm (as the line reads
// it) across a face `ancho` m wide inside the cover `recub` (m).
bool CabenBarrasCara(int numBarras, double phi, float ancho, float recub);
// The diameter (mm) that a line of bars of catalogue index `indiDiam` reads as, none when such a
// line would fit nothing whatever its count (it does not read or names no catalogue diameter).
std::optional<double> DiametroLineaArmado(const Cdiametro& diametros, std::int32_t indiDiam);

}  // namespace talvero
