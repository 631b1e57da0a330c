// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-License-Identifier: GPL-3.0-or-later
// Footing model: reading, building and placing the pieces, bars, weights and tie tension.
#include "footing/CZapata.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "drawing/ICuadro.h"
#include "footing/CDatosZapata.h"
#include "footing/Cmateria.h"
#include "footing/Rangos.h"
#include "rebar/Carmasec.h"
#include "rebar/Cdiametro.h"
#include "sheets/CGEsObjDat.h"
#include "sheets/IHojaDat.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "sheets/Verifica.h"
#include "solid/CEstru3D.h"
#include "solid/CPieza3D.h"
#include "solid/CPosi3D.h"

namespace talvero {

namespace {

// The structure stores its pieces under these names, and GetPieza compares a reference with them
// exactly. Pieces have to be added, withdrawn and looked up through the same constants, or the
// kept pointers and the structure would disagree.
constexpr const char* kBase = "Base";
constexpr const char* kPilastra = "Pilastra";
constexpr const char* kTerreno = "Terreno";
constexpr std::int32_t kPropPesoPorVolumen = 2;

// An empty text counts as blank too, since the search finds nothing. A line break does not: only
// spaces and tabs are skipped.
bool EsBlanco(const std::string& texto) {
  return texto.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

CZapata::CZapata() : CObjDatBase("CZapata") {}
CZapata::~CZapata() = default;

// Has to run before a footing is built, because Construye hands these materials and this catalogue
// to the structure. They are compared by pointer and not by content, so an equal catalogue held in
// another object still discards the pieces.
void CZapata::IniIni(std::shared_ptr<const Cdiametro> diametros,
                     std::shared_ptr<const Cmateria> hormigon,
                     std::shared_ptr<const Cmateria> tierra) {
  VERIFICA(hormigon != nullptr && tierra != nullptr, "la zapata necesita sus dos materiales");
  // Pieces made with other materials or another catalogue are not kept (RehaceDesdeDatos).
  if (diametros != diametros_ || hormigon != hormigon_ || tierra != tierra_) {
    zapataT_.reset();
    // These plain pointers look into the structure just destroyed, so they are cleared together
    // with it.
    base_ = terreno_ = pilastra_ = nullptr;
  }
  diametros_ = std::move(diametros);
  hormigon_ = std::move(hormigon);
  tierra_ = std::move(tierra);
}

// Builds the register of sheet names on first use. The flag separates data (true) from results
// (false), and FinGestIO is asked about one group at the end of each reading or writing. A name
// added here must therefore also be handled in LeeMedidas and OutDatHoja, or in OutResHoja.
void CZapata::IniGestionVariables() {
  if (gestVariables_) return;
  gestVariables_ = std::make_unique<CGEsObjDat>();
  gestVariables_->Ini();
  for (const char* dato : {"a", "h", "b", "a_1", "b_1", "h_2", "h_4", "rec"})
    gestVariables_->AnyadeDatObj(dato, true, "");
  for (const char* resultado : {"wt", "Wp", "Wz", "Wtotal", "d", "RedoSupe", "RedoInfe"})
    gestVariables_->AnyadeDatObj(resultado, false, "");
}

bool CZapata::IniDesdeHoja(IHojaDat& hoja) {
  CDatosZapata datos;
  LeeMedidas(hoja, datos);
  return IniDesdeDatos(datos);
}

// Fills only the eight measures; the loads, bar lines and factors in datos stay as the caller left
// them.
void CZapata::LeeMedidas(IHojaDat& hoja, CDatosZapata& datos) {
  IniGestionVariables();
  hoja.SetObjetoIni("Zapata", false);
  CGEsObjDat& gest = *gestVariables_;
  datos.a = gest.GetDatFloat("a", hoja, true);
  datos.h = gest.GetDatFloat("h", hoja, true);
  datos.b = gest.GetDatFloat("b", hoja, true);
  datos.h_4 = gest.GetDatFloat("h_4", hoja, true);
  datos.a_1 = gest.GetDatFloat("a_1", hoja, true);
  datos.b_1 = gest.GetDatFloat("b_1", hoja, true);
  datos.h_2 = gest.GetDatFloat("h_2", hoja, false);
  datos.rec = gest.GetDatFloat("rec", hoja, true);
  VERIFICA(gest.FinGestIO(true), "la zapata no ha leído todos sus datos");
  hoja.SetObjetoFin();
}

bool CZapata::IniDesdeDatos(const CDatosZapata& datos) { return Construye(datos, nullptr); }

bool CZapata::RehaceDesdeDatos(const CDatosZapata& datos) {
  // The piece depends only on the pedestal's sizes, its material and the catalogue, which IniIni
  // keeps (it drops the pieces when given others); its place is set again.
  std::unique_ptr<CPieza3D> pilastra;
  // The pedestal stands turned a quarter about z, so its own length is the height h_4, its own y
  // size is a_1 and its z size is b_1. The comparison is exact on purpose: a piece that differs in
  // the last bit is built anew. It must be withdrawn before the structure is reset, which would
  // destroy it.
  if (zapataT_ != nullptr && pilastra_ != nullptr && pilastra_->GetLargoX() == datos.h_4 &&
      pilastra_->GetCantoIniY() == datos.a_1 && pilastra_->GetCantoIniZ() == datos.b_1)
    pilastra = zapataT_->QuitaPieza(kPilastra);
  zapataT_.reset();
  base_ = terreno_ = pilastra_ = nullptr;
  // The bars across z live outside the structure, so they need their own reset. With the
  // remembered lines and the cover also cleared, a build that stops early cannot show values of
  // the previous footing.
  armaZ_.reset();
  OlvidaArma();
  recubArma_ = 0;
  return Construye(datos, std::move(pilastra));
}

// Shared end of both ways of building: checks magnitudes, creates base and soil, then places the
// pedestal handed over or makes a new one when it is null. A false result may come with a message
// already shown and some pieces already built.
bool CZapata::Construye(const CDatosZapata& datos, std::unique_ptr<CPieza3D> pilastra) {
  const float a = datos.a, h = datos.h, b = datos.b, h_4 = datos.h_4;
  const float a_1 = datos.a_1, b_1 = datos.b_1, h_2 = datos.h_2, rec = datos.rec;
  // The entries hold their fields to the whole ranges first; a sheet read otherwise (a data file,
  // a test) is held here to their magnitude, before any piece is built. The lower ends keep the
  // messages below.
  static constexpr const char* kTags[] = {"a", "h", "b", "h_4", "a_1", "b_1", "h_2", "rec"};
  // Looked up once: sizing builds thousands of footings.
  static const std::array<const CRango*, std::size(kTags)> kRangos = [] {
    std::array<const CRango*, std::size(kTags)> rangos{};
    // The ranges follow the order of kTags, and the values in leidos must keep that same order,
    // since the loop below pairs them by index. Each tag needs an entry in RangoDato because the
    // pointer is dereferenced there.
    for (std::size_t i = 0; i < rangos.size(); ++i) rangos[i] = RangoDato(kTags[i]);
    return rangos;
  }();
  const float leidos[] = {a, h, b, h_4, a_1, b_1, h_2, rec};
  for (std::size_t i = 0; i < kRangos.size(); ++i) {
    const CRango& rango = *kRangos[i];
    // Only the magnitude is judged, so negative values pass on to the later checks. A NaN makes
    // the comparison false and is refused here along with the values that are too large.
    if (std::fabs(leidos[i]) <= rango.maximo) continue;
    Mensaje(Icono::Error, std::string("Valor fuera de rango: ") + kTags[i] + " = " +
                              TextoExacto(leidos[i]) + " (" + TextoRango(rango) + ").");
    return false;
  }

  bool correcta = CreaBaseYTerreno(a, h, b, h_2, rec);
  if (correcta && pilastra != nullptr) {
    zapataT_->AnyadePiezaHecha(std::move(pilastra));
    // The base is centred on the origin, so its top is at h/2 and the pedestal's centre lies h_4/2
    // above that. With h = 0.6 and h_4 = 1.0 the centre is at 0.8 and the pedestal runs from 0.3
    // to 1.3.
    zapataT_->PosicionaPieza(kPilastra, 0, (h + h_4) / 2, 0, 0, 0, 90);
    pilastra_ = zapataT_->GetPieza(kPilastra);
  } else if (correcta) {
    correcta = AnyadePilastra(0, (h + h_4) / 2, 0, h_4, a_1, b_1, hormigon_);
  }
  // Both tests run even if the first fails, so one attempt can report both errors. The pieces
  // remain in place after a refusal; only the result tells the caller that the footing is not
  // usable.
  if (correcta) {
    // The tie tension divides by the effective depth, and a pedestal wider than the base would
    // leave a negative soil volume.
    if (rec >= h) {
      Mensaje(Icono::Error, "Recubrimiento mayor o igual que el canto.");
      correcta = false;
    }
    if (a_1 > a || b_1 > b) {
      Mensaje(Icono::Error, "La pilastra no cabe en la base.");
      correcta = false;
    }
  }
  return correcta;
}

// Starts an empty structure and puts in the base, then the soil if there is any. A cover of
// exactly zero gives the message but goes on, while a negative one stops before any piece exists.
bool CZapata::CreaBaseYTerreno(float a, float h, float b, float h_2, float rec) {
  zapataT_ = std::make_unique<CEstru3D>();
  base_ = terreno_ = pilastra_ = nullptr;
  if (rec <= 0) Mensaje(Icono::Error, "Recubrimiento erroneo");
  // A negative cover would put the bars outside the concrete and the effective depth above h.
  if (rec < 0) return false;
  recubArma_ = rec;
  // A negative soil height is corrected rather than refused: it becomes zero, which leads to the
  // early return below with terreno_ null. The other methods read that null as a footing without
  // soil.
  if (h_2 < 0) {
    Mensaje(Icono::Error, "Altura del terreno menor que cero. Se hace cero");
    h_2 = 0;
  }
  zapataT_->Ini(diametros_);
  if (!zapataT_->AnyadePieza(kBase, 1, Cmateria::kHormigon, hormigon_, a, h, b, 1)) return false;
  base_ = zapataT_->GetPieza(kBase);
  if (h_2 <= 0) return true;
  if (zapataT_->AnyadePieza(kTerreno, 3, Cmateria::kTierra, tierra_, a, h_2, b, 1)) {
    // The soil block rests on the top of the base and covers its whole plan, the pedestal's place
    // included; GetVolumenTierra takes that share out. With h = 0.6 and h_2 = 0.8 its centre is at
    // 0.7, so it spans 0.3 to 1.1.
    zapataT_->PosicionaPieza(kTerreno, 0, (h + h_2) / 2, 0, 0, 0, 0);
    terreno_ = zapataT_->GetPieza(kTerreno);
  }
  return true;
}

// The quarter turn about z stands the piece upright: dimXX becomes its height, dimYY its size
// along x and dimZZ its size along z. That is why Construye passes h_4, a_1 and b_1 in this order.
bool CZapata::AnyadePilastra(float x, float y, float z, float dimXX, float dimYY, float dimZZ,
                             std::shared_ptr<const Cmateria> material) {
  if (zapataT_->AnyadePieza(kPilastra, 1, Cmateria::kHormigon, std::move(material), dimXX, dimYY,
                            dimZZ, 1)) {
    zapataT_->PosicionaPieza(kPilastra, x, y, z, 0, 0, 90);
    pilastra_ = zapataT_->GetPieza(kPilastra);
    return true;
  }
  Mensaje(Icono::Error, "No se ha podido añadir pilastra.");
  return false;
}

// The measures are read back from the pieces, not from the data given, so a negative soil height
// that was corrected is written as 0. Base and pedestal must exist; the soil may be absent.
void CZapata::OutDatHoja(IHojaDat& hoja) {
  IniGestionVariables();  // a footing built from data has read no sheet
  CGEsObjDat& gest = *gestVariables_;
  const CPieza3D& pilastra = Pieza(kPilastra);
  const CPieza3D* terreno = GetPieza(kTerreno);
  hoja.SetObjetoIni("Zapata", false);
  gest.OutHoja("a", GetLargoX(), hoja);
  gest.OutHoja("b", GetLargoZ(), hoja);
  gest.OutHoja("h", GetCantoY(), hoja);
  gest.OutHoja("a_1", pilastra.GetCantoIniY(), hoja);
  gest.OutHoja("b_1", pilastra.GetCantoIniZ(), hoja);
  gest.OutHoja("h_4", pilastra.GetLargoX(), hoja);
  gest.OutHoja("rec", recubArma_, hoja);
  gest.OutHoja("h_2", terreno != nullptr ? terreno->GetCantoIniY() : 0.0f, hoja);
  VERIFICA(gest.FinGestIO(true), "la zapata no ha escrito todos sus datos");
  hoja.SetObjetoFin();
}

void CZapata::OutResHoja(IHojaDat& hoja) {
  IniGestionVariables();  // a footing built from data has read no sheet
  CGEsObjDat& gest = *gestVariables_;
  hoja.SetObjetoIni("Zapata", true);
  gest.OutHoja("wt", GetPesoTierra(), hoja);
  gest.OutHoja("Wp", GetPesoPilastra(), hoja);
  // The concrete weight covers base and pedestal, so the base alone is the difference. With 24 of
  // concrete, 4 of it in the pedestal, and 16 of soil, Wz is 20 and Wtotal 40.
  gest.OutHoja("Wz", GetPesoHormigon() - GetPesoPilastra(), hoja);
  gest.OutHoja("Wtotal", GetPesoHormigon() + GetPesoTierra(), hoja);
  gest.OutHoja("d", GetCantoYSinRecub(), hoja);
  gest.OutHoja("RedoSupe", GetLineaRedondos(1), hoja);
  gest.OutHoja("RedoInfe", GetLineaRedondos(0), hoja);
  VERIFICA(gest.FinGestIO(false), "la zapata no ha escrito todos sus resultados");
  // Only a footing with bars across z has it, so that the others' results stay as they were.
  if (armaZ_) hoja.SetVariable("RedoInfeZ", CValor(GetLineaRedondos(2)), std::string());
  hoja.SetObjetoFin();
}

// Places one bar line: 0 is the bottom face along x, 1 the top face, 2 the bottom line across z. A
// blank line means no bars there and returns false without a message, so false alone does not
// signal an error.
bool CZapata::AnyadeArmadura(const std::string& sLineaArma, std::int32_t armaZapata) {
  if (EsBlanco(sLineaArma)) return false;
  VERIFICA(armaZapata >= 0 && armaZapata <= 2, "cara de armado de la zapata no válida");
  // A line that does not read or counts no bars would vanish without a word; every other refusal
  // (an unknown diameter, bars that do not fit) is reported where it is found.
  std::int32_t numArma = 0;
  std::string refDiametro;
  if (!Cdiametro::LeeLineaArma(sLineaArma, numArma, refDiametro) || numArma <= 0) {
    static constexpr const char* kCampos[] = {"redoInfe", "redoSupe", "redoInfeZ"};
    Mensaje(Icono::Error,
            std::string("Línea de armado no válida en ") + kCampos[armaZapata] + ": " + sLineaArma);
    return false;
  }
  // The remembered texts and diameter describe the bars before this change, so they are dropped
  // before the new line is placed.
  OlvidaArma();
  // The height of the bars across z is fixed when they are placed, from the diameter of the line
  // along x. The bottom line along x must therefore be placed first; changing it later does not
  // move these.
  if (armaZapata == 2) return AnyadeArmaduraZ(sLineaArma);
  const std::int32_t plano = armaZapata;
  const float b = Pieza(kBase).GetCantoIniZ();
  // The bars are spread over the width between the two covers: with b = 2.0 and a cover of 0.05
  // they go from -0.95 to 0.95.
  return zapataT_->AnyadeLineaArma3D(kBase, sLineaArma, armaZapata, plano, -b / 2 + recubArma_,
                                     b / 2 - recubArma_, recubArma_);
}

// Builds the line across z as a separate object, since the base piece holds only the two faces
// with bars along x. An earlier line has to be removed first with BorraArmaZ or BorraArma.
bool CZapata::AnyadeArmaduraZ(const std::string& sLineaArma) {
  VERIFICA(armaZ_ == nullptr, "línea de armado en z repetida");
  const CPieza3D& base = Pieza(kBase);
  std::int32_t numArma = 0, indiDiam = 0;
  std::string refDiametro;
  float diametro = 0;
  diametros_->GetNumArmaRefDiam(sLineaArma, numArma, refDiametro, indiDiam, diametro);
  const float a = base.GetLargoX(), b = base.GetCantoIniZ();
  const float ini = -a / 2 + recubArma_, fin = a / 2 - recubArma_;
  constexpr std::int32_t kMaxRedondos = 1000;
  // The second test compares the spacing between bar centres with the diameter. With a = 2.0, a
  // cover of 0.05 and 0.016 bars, 119 bars are 1.9/118 = 0.0161 apart and fit, while 120 would be
  // 0.01597 apart and are refused. A single bar skips it, which also avoids dividing by zero. A
  // refusal sets the count to zero but the line is still created.
  if (indiDiam != 0 && numArma > kMaxRedondos) {
    Mensaje(Icono::Error, "Demasiados redondos en la linea de armado");
    numArma = 0;
  } else if (indiDiam != 0 && numArma > 1 &&
             std::fabs(fin - ini) / static_cast<float>(numArma - 1) < diametro) {
    Mensaje(Icono::Error, "Se ha intentado meter un redondo que no cabe");
    numArma = 0;
  }
  // They rest on the bars along x, one of those bars' diameter above the cover.
  const float diamX = DiametroArmaX();
  float x, y, z;
  base.GetCoorTrasla(x, y, z);
  auto posi = std::make_shared<CPosi3D>();
  posi->LetTraslacion(x, y, z);
  // In this turned frame the bars run along the base's width b and are distributed along its
  // length a, which is why ini and fin come from a and the line's ends from b.
  posi->LetGiroGrados(0, 90, 0);
  auto linea = std::make_unique<Carmasec>();
  linea->Ini(diametros_, posi, -b / 2, b / 2);
  // The height is measured from the middle of the base: with h = 0.6, a cover of 0.05 and 0.016
  // bars along x, it is -0.3 + 0.05 + 0.016 = -0.234.
  linea->AnyadeLineaYcte(a, indiDiam, numArma, ini, fin,
                         -base.GetCantoIniY() / 2 + recubArma_ + diamX, 0);
  armaZ_ = std::move(linea);
  return true;
}

CGeometriaZapata CZapata::GetGeometria() const {
  const CPieza3D& pilastra = Pieza(kPilastra);
  const CPieza3D* terreno = GetPieza(kTerreno);
  CGeometriaZapata g;
  g.a = GetLargoX();
  g.b = GetLargoZ();
  g.h = GetCantoY();
  g.a_1 = pilastra.GetCantoIniY();
  g.b_1 = pilastra.GetCantoIniZ();
  g.h_4 = pilastra.GetLargoX();
  g.h_2 = terreno != nullptr ? terreno->GetCantoIniY() : 0.0;
  g.rec = recubArma_;
  return g;
}

// Describes one bar line in terms independent of the piece's axes. Without a line, or with a line
// of no bars, it returns false and leaves barras untouched.
bool CZapata::GetBarras(std::int32_t armaZapata, CBarrasZapata& barras) const {
  VERIFICA(armaZapata >= 0 && armaZapata <= 2, "cara de armado de la zapata no válida");
  const CPieza3D& base = Pieza(kBase);
  const Carmasec* linea = armaZapata == 2 ? armaZ_.get() : base.GetArmasec(armaZapata);
  if (linea == nullptr || linea->GetNumeroRedondos() == 0) return false;
  const std::vector<Carmasec::CBarra> lista = linea->Barras();
  // The line's own section has the base's height about its middle; the bars across z lie in the
  // base turned a quarter about y, whose section has the same height.
  const double fondo = armaZapata == 2 ? -base.GetCantoIniY() / 2.0 : base.GetPuntoExtremo(0);
  double zmin = lista.front().z, zmax = zmin;
  for (const Carmasec::CBarra& r : lista) {
    zmin = std::min<double>(zmin, r.z);
    zmax = std::max<double>(zmax, r.z);
  }
  barras = CBarrasZapata();
  barras.numero = static_cast<int>(lista.size());
  barras.diametro = lista.front().diametro;
  barras.altura = lista.front().y - fondo;
  // This is the mean spacing, the distance between the outermost bars over the number of gaps:
  // five bars from -0.95 to 0.95 give 1.9/4 = 0.475. A single bar has no gap and gets 0.
  barras.separacion = lista.size() > 1 ? (zmax - zmin) / static_cast<double>(lista.size() - 1) : 0;
  barras.largo = (armaZapata == 2 ? GetLargoZ() : GetLargoX()) - 2.0 * recubArma_;
  // Positions are taken from the middle of the line, so a symmetric layout reads the same on both
  // sides and a single bar is at 0.
  for (const Carmasec::CBarra& r : lista) barras.posiciones.push_back(r.z - (zmin + zmax) / 2);
  std::sort(barras.posiciones.begin(), barras.posiciones.end());
  return true;
}

// The text is composed on the first request and kept in lineas_ until the bars change. Any new
// method that alters bars must clear it through OlvidaArma, or the old text would still be
// returned.
std::string CZapata::GetLineaRedondos(std::int32_t armaZapata) const {
  VERIFICA(armaZapata >= 0 && armaZapata <= 2, "cara de armado de la zapata no válida");
  std::optional<std::string>& linea = lineas_[static_cast<std::size_t>(armaZapata)];
  if (!linea) {
    if (armaZapata == 2)
      linea = armaZ_ ? armaZ_->GetLineaRedondos() : std::string();
    else
      linea = GetPiezaSegunArma(armaZapata).GetLineaArma(armaZapata);
  }
  return *linea;
}

void CZapata::OlvidaArma() {
  diametroArmaX_.reset();
  for (auto& linea : lineas_) linea.reset();
}

// Both faces belong to the base, so the index only needs checking. Face 2 is refused because its
// bars are in armaZ_ and not in a piece.
IPieza3D& CZapata::GetPiezaSegunArma(std::int32_t armaZapata) const {
  VERIFICA(armaZapata == 0 || armaZapata == 1, "cara de armado de la zapata no válida");
  return Pieza(kBase);
}

void CZapata::BorraArma() {
  VERIFICA(zapataT_ != nullptr, "zapata sin construir");
  zapataT_->BorraArma();
  // The structure knows nothing of the bars across z, so clearing its bars does not remove them.
  armaZ_.reset();
  OlvidaArma();
}

// Only the text of this line is forgotten. The remembered diameter and the other two texts come
// from the lines along x, which stay as they are.
void CZapata::BorraArmaZ() {
  armaZ_.reset();
  lineas_[2].reset();
}

void CZapata::GetMaxMinXYZ(float& xmax, float& xmin, float& ymax, float& ymin, float& zmax,
                           float& zmin) const {
  VERIFICA(zapataT_ != nullptr, "zapata sin construir");
  zapataT_->GetMaxMinXYZ(xmax, xmin, ymax, ymin, zmax, zmin);
}

void CZapata::DibujaSeccion(ICuadro& cuadro, std::int32_t tipoOrienta, float coorCorte,
                            float escala) const {
  VERIFICA(zapataT_ != nullptr, "zapata sin construir");
  std::int16_t color = 0;
  zapataT_->DibujaSeccion(cuadro, tipoOrienta, coorCorte, escala, color);
  // The structure draws its pieces with the bars they hold; the line across z is not among them
  // and is drawn on top with its own material.
  if (armaZ_) {
    cuadro.LetMaterial(armaZ_->GetTipoMaterial());
    armaZ_->DibujaSeccion(cuadro, tipoOrienta, coorCorte, escala, color);
  }
}

void CZapata::GetCoorPtoFin3D(const std::string& sref, float& x, float& y, float& z) const {
  Pieza(sref).GetCoorPtoFin3D(x, y, z);
}

void CZapata::GetCoorPtoIni3D(const std::string& sref, float& x, float& y, float& z) const {
  Pieza(sref).GetCoorPtoIni3D(x, y, z);
}

// Null means either that nothing is built yet or that the piece does not exist, as with a footing
// without soil. Callers that cannot go on without the piece use Pieza, which checks it.
CPieza3D* CZapata::GetPieza(std::string_view ref) const {
  if (zapataT_ == nullptr) return nullptr;
  // The three pieces' own names, spelt exactly, name the kept pieces (names differ in more than
  // case); any other spelling goes to the structure's search, which folds case.
  if (ref == kBase) return base_;
  if (ref == kTerreno) return terreno_;
  if (ref == kPilastra) return pilastra_;
  return zapataT_->GetPieza(ref);
}

CPieza3D& CZapata::Pieza(std::string_view ref) const {
  CPieza3D* pieza = GetPieza(ref);
  VERIFICA(pieza != nullptr, "la zapata no tiene la pieza pedida");
  return *pieza;
}

float CZapata::GetCantoY() const {
  const CPieza3D& base = Pieza(kBase);
  return base.GetPuntoExtremo(1) - base.GetPuntoExtremo(0);
}

float CZapata::GetLargoZ() const { return Pieza(kBase).GetCantoIniZ(); }

float CZapata::GetLargoX(const std::string& ref) const {
  return Pieza(ref.empty() ? std::string_view(kBase) : std::string_view(ref)).GetLargoX();
}

// The depth is measured to the cover, with no allowance for the bar diameter: h = 0.6 and a cover
// of 0.05 give 0.55. Construye refuses a cover that reaches h, so it is positive for a footing it
// accepted.
float CZapata::GetCantoYSinRecub() const { return GetCantoY() - recubArma_; }

bool CZapata::GetHayTerreno() const { return GetPieza(kTerreno) != nullptr; }

float CZapata::GetCantoTerreno() const {
  const CPieza3D* terreno = GetPieza(kTerreno);
  return terreno != nullptr ? terreno->GetCantoIniY() : 0.0f;
}

// Adds up the pieces made of this material, so the pedestal is included with the base.
float CZapata::GetVolumenHormigon() const {
  VERIFICA(zapataT_ != nullptr, "zapata sin construir");
  return zapataT_->GetVolumenMaterial(*hormigon_);
}

float CZapata::GetVolumenTierra() const {
  const CPieza3D* terreno = GetPieza(kTerreno);
  if (terreno == nullptr) return 0;
  const CPieza3D& pilastra = Pieza(kPilastra);
  // The soil piece's volume and the pedestal's share are rounded along different roads: a
  // pedestal covering the base would leave a residue of either sign instead of no soil.
  if (pilastra.GetCantoIniY() >= terreno->GetLargoX() &&
      pilastra.GetCantoIniZ() >= terreno->GetCantoIniZ())
    return 0;
  // The pedestal's plan is taken out over the full soil height. For a 2 x 2 base, 0.5 of soil and
  // a 0.4 x 0.4 pedestal this is 2.0 - 0.08 = 1.92.
  const float volumen = terreno->GetVolumen() -
                        pilastra.GetCantoIniY() * pilastra.GetCantoIniZ() * terreno->GetCantoIniY();
  return std::max(volumen, 0.0f);
}

// A material without a positive weight per volume stops the calculation here, instead of passing
// for a weightless piece.
float CZapata::PesoPorVolumen(const Cmateria& material) const {
  const float peso = material.GetPropMateria(kPropPesoPorVolumen);
  VERIFICA(peso > 0, "peso por volumen del material no positivo");
  return peso;
}

float CZapata::GetPesoHormigon() const { return PesoPorVolumen(*hormigon_) * GetVolumenHormigon(); }

float CZapata::GetPesoPilastra() const {
  return PesoPorVolumen(*hormigon_) * Pieza(kPilastra).GetVolumen();
}

// The soil's weight per volume is checked even when there is no soil, so the soil material must be
// valid in any footing.
float CZapata::GetPesoTierra() const { return PesoPorVolumen(*tierra_) * GetVolumenTierra(); }

// Looks at the end point of the pedestal's axis. The axis is vertical, so that point has x and z
// at zero when the pedestal stands over the centre; the small tolerance absorbs rounding.
bool CZapata::GetPilastraCentrada() const {
  float x, y, z;
  Pieza(kPilastra).GetCoorPtoFin3D(x, y, z);
  return std::fabs(x) <= 0.00001f && std::fabs(z) <= 0.00001f;
}

// The overhang is the same on both sides only with a centred pedestal, hence the check. With a =
// 2.0 and a_1 = 0.4 it is 0.8.
float CZapata::GetVueloX() const {
  VERIFICA(GetPilastraCentrada(), "pilastra no centrada");
  return (GetLargoX() - Pieza(kPilastra).GetCantoIniY()) / 2;
}

float CZapata::GetVueloZ() const {
  VERIFICA(GetPilastraCentrada(), "pilastra no centrada");
  return (GetLargoZ() - Pieza(kPilastra).GetCantoIniZ()) / 2;
}

bool CZapata::GetEsRigida() const { return EsRigida(GetVueloX(), GetVueloZ(), GetCantoY()); }

// Both directions must meet the limit, and an overhang exactly at the limit still counts as rigid.
// It takes plain sizes, so it can be asked without a footing built.
bool CZapata::EsRigida(float vueloX, float vueloZ, float canto) {
  return vueloX <= VueloMaximoRigido(canto) && vueloZ <= VueloMaximoRigido(canto);
}

// Tie tension along x: the reaction times its distance to a point a quarter of a_1 from the
// pedestal's axis, over a lever arm of 0.85 d. With x1 = 0.5, a_1 = 0.4, ry1 = 200 and d = 0.55 it
// is 0.4 · 200 / 0.4675 = 171.1. A positive reaction closer to the axis than that quarter gives a
// negative tension.
float CZapata::GetTraccBaseX(float ry1, float x1) const {
  const CPieza3D& pilastra = Pieza(kPilastra);
  float xp, yp, zp;
  pilastra.GetCoorPtoMedio3D(xp, yp, zp);
  const float a_1 = pilastra.GetCantoIniY();
  const float d = GetCantoYSinRecub();
  return static_cast<float>((std::fabs(x1 - xp) - 0.25 * a_1) * ry1 / (0.85 * d));
}

// Takes the diameter from the text of the bottom line along x and remembers it until OlvidaArma.
// It is 0 without that line. The height of the bars across z and their effective depth both rest
// on it, so they agree.
float CZapata::DiametroArmaX() const {
  if (!diametroArmaX_) {
    float diametro = 0;
    const std::string lineaX = GetLineaRedondos(0);
    if (!EsBlanco(lineaX)) {
      std::int32_t num = 0, indi = 0;
      std::string ref;
      diametros_->GetNumArmaRefDiam(lineaX, num, ref, indi, diametro);
    }
    diametroArmaX_ = diametro;
  }
  return *diametroArmaX_;
}

// Same rule as GetTraccBaseX with b_1 and the smaller depth. For z1 = 0.5, b_1 = 0.4, ry1 = 200, d
// = 0.55 and 0.016 bars along x, the depth is 0.534 and the tension 80 / 0.4539 = 176.3.
float CZapata::GetTraccBaseZ(float ry1, float z1) const {
  const CPieza3D& pilastra = Pieza(kPilastra);
  float xp, yp, zp;
  pilastra.GetCoorPtoMedio3D(xp, yp, zp);
  const float b_1 = pilastra.GetCantoIniZ();
  // These bars lie on those along x: their depth is less by that line's diameter.
  float d = GetCantoYSinRecub();
  d -= DiametroArmaX();  // 0 without them
  return static_cast<float>((std::fabs(z1 - zp) - 0.25 * b_1) * ry1 / (0.85 * d));
}

}  // namespace talvero
