// SPDX-License-Identifier: GPL-3.0-or-later
// Form sheet over the in-memory window: lookup, qualification, pre-tags, messages, tables.
#include "sheets/CHojaFrm.h"

#include <gtest/gtest.h>

#include "sheets/CFormMemoria.h"
#include "sheets/CGEsObjDat.h"
#include "sheets/Mensajes.h"

namespace talvero {
namespace {

using Mensajes = std::vector<std::string>;

CDefControl Caja(std::string nombre, std::string tag, std::string texto = "",
                 std::optional<int> indice = std::nullopt) {
  CDefControl c;
  c.tipo = TipoControl::CajaTexto;
  c.nombre = std::move(nombre);
  c.tag = std::move(tag);
  c.texto = std::move(texto);
  c.indice = indice;
  return c;
}

CDefControl Etiqueta(std::string nombre, std::string tag, std::string texto = "") {
  CDefControl c = Caja(std::move(nombre), std::move(tag), std::move(texto));
  c.tipo = TipoControl::Etiqueta;
  return c;
}

// A small footing window: dimensions, a disabled field, a label and a three-element array "t".
CFormMemoria VentanaZapata() {
  CDefControl desactivado = Caja("Text9", "rec", "0.05");
  desactivado.habilitado = false;
  return CFormMemoria(
      "frmZapata", "Talvero",
      {Caja("Text1", "a", "2"), Caja("Text2", "h", "0.6"), Caja("Text3", "b", ""), desactivado,
       Etiqueta("Label1", "", "Canto"), Caja("Text4", "t", "1", 0), Caja("Text4", "t", "2", 1),
       Caja("Text4", "t", "3", 2), Caja("Text5", "big", "1e39"), Caja("Text6", "nota", "texto")});
}

TEST(CHojaFrm, LeeNumerosSegunLasReglasDeLectura) {
  struct Caso {
    const char* texto;
    float esperado;
  };
  const Caso casos[] = {{"2,5", 2.0f},      {" 3.75m", 3.75f}, {"abc", 0.0f},
                        {"1 000", 1000.0f}, {"-0.6", -0.6f},   {"", 0.0f}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    CFormMemoria frm("frmX", "", {Caja("Text1", "v", c.texto)});
    CHojaFrm hoja;
    ASSERT_TRUE(hoja.Ini(frm, false, ""));
    CRegistroMensajes reg;
    EXPECT_FLOAT_EQ(hoja.GetVarFloat("v", false), c.esperado);
    EXPECT_TRUE(reg.Textos().empty());
  }
}

TEST(CHojaFrm, MensajesDeLectura) {
  struct Caso {
    const char* ref;
    bool alerta;
    float esperado;
    Mensajes mensajes;
  };
  const Caso casos[] = {
      {"A", true, 2.0f, {}},  // case does not matter
      {"falta", false, 0.0f, {"Error grave: no se encuentra la referencia falta"}},
      {"falta",
       true,
       0.0f,
       {"Error grave: no se encuentra la referencia falta",
        "Error : valor 0. no esperado en la referencia falta"}},
      {"b",
       true,
       0.0f,
       {"Error : vacio no esperado en la referencia b",
        "Error : valor 0. no esperado en la referencia b"}},
      {"b", false, 0.0f, {}},
      {"nota", true, 0.0f, {"Error : valor 0. no esperado en la referencia nota"}},
      {"rec", false, 0.05f, {"Error grave: se toma un valor de un control desactivado.rec"}},
      {"big", false, 0.0f, {"Error : valor fuera de rango en la referencia big"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ref) + (c.alerta ? " con alerta" : ""));
    CFormMemoria frm = VentanaZapata();
    CHojaFrm hoja;
    ASSERT_TRUE(hoja.Ini(frm, false, ""));
    CRegistroMensajes reg;
    EXPECT_FLOAT_EQ(hoja.GetVarFloat(c.ref, c.alerta), c.esperado);
    EXPECT_EQ(reg.Textos(), c.mensajes);
    for (const auto& m : reg.Mensajes()) EXPECT_EQ(m.icono, Icono::Error);
  }
}

TEST(CHojaFrm, ReferenciaAusenteDaTextoVacio) {
  CFormMemoria frm = VentanaZapata();
  CHojaFrm hoja;
  hoja.Ini(frm, false, "");
  CRegistroMensajes reg;
  EXPECT_EQ(hoja.GetVariableDeHoja("nada", false), CValor(std::string()));
  EXPECT_EQ(hoja.GetVariableDeHoja("nota", false), CValor("texto"));
  EXPECT_TRUE(hoja.GetVarBoolean("a"));
  EXPECT_FALSE(hoja.GetVarBoolean("b"));
}

// Option buttons and check boxes hold their state as "True"/"False"; the other kinds hold a text
// read as a number.
TEST(CHojaFrm, BooleanoDeCadaTipoDeControl) {
  const struct {
    const char* nombre;
    TipoControl tipo;
    const char* texto;
    bool seleccionado;
    bool esperado;
  } casos[] = {
      {"caja con 1", TipoControl::CajaTexto, "1", false, true},
      {"caja con 0", TipoControl::CajaTexto, "0", false, false},
      {"caja con True", TipoControl::CajaTexto, "true", false, true},
      {"etiqueta con -1", TipoControl::Etiqueta, "-1", false, true},
      {"opción marcada", TipoControl::BotonOpcion, "Europeo", true, true},
      {"opción sin marcar", TipoControl::BotonOpcion, "Europeo", false, false},
      {"casilla marcada", TipoControl::Casilla, "Fi 14", true, true},
      {"casilla sin marcar", TipoControl::Casilla, "Fi 14", false, false},
      {"barra en 3", TipoControl::BarraHorizontal, "3", false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    CDefControl control = Caja("Control1", "v", c.texto);
    control.tipo = c.tipo;
    control.seleccionado = c.seleccionado;
    CFormMemoria frm("frmX", "", {control});
    CHojaFrm hoja;
    ASSERT_TRUE(hoja.Ini(frm, false, ""));
    CRegistroMensajes reg;
    EXPECT_EQ(hoja.GetVarBoolean("v"), c.esperado);
    CGEsObjDat registro;
    registro.Ini();
    registro.AnyadeDatObj("v", true, "");
    EXPECT_EQ(registro.GetDatBoolean("v", hoja), c.esperado ? -1.0f : 0.0f);
    EXPECT_TRUE(reg.Textos().empty());
  }
}

TEST(CHojaFrm, ArraysLeenElPrimeroYEscribenElUltimo) {
  CFormMemoria frm = VentanaZapata();
  CHojaFrm hoja;
  CRegistroMensajes reg;
  ASSERT_TRUE(hoja.Ini(frm, false, ""));
  EXPECT_FLOAT_EQ(hoja.GetVarFloat("T", false), 1.0f);
  hoja.SetVariable("t", CValor(9.0f));
  EXPECT_EQ(frm.Valor("Text4", 0), "1");
  EXPECT_EQ(frm.Valor("Text4", 1), "2");
  EXPECT_EQ(frm.Valor("Text4", 2), "9");
  EXPECT_TRUE(reg.Textos().empty());
}

TEST(CHojaFrm, CompruebaTagsRepetidos) {
  struct Caso {
    const char* nombre;
    std::vector<CDefControl> controles;
    bool valido;
    Mensajes mensajes;
  };
  const std::vector<Caso> casos = {
      {"caja y etiqueta con el mismo tag",
       {Caja("Text1", "a"), Etiqueta("Label1", "A")},
       false,
       {"Formulario no válido, hay 2 tags iguales (a)"}},
      {"se para en el primer fallo",
       {Caja("Text1", "x"), Caja("Text2", "y"), Caja("Text3", "X"), Caja("Text4", "y")},
       false,
       {"Formulario no válido, hay 2 tags iguales (x)"}},
      {"elementos de un array",
       {Caja("T", "t", "", 0), Caja("T", "t", "", 1), Caja("T", "t", "", 5)},
       true,
       {}},
      {"tags vacíos no cuentan",
       {Caja("Text1", ""), Caja("Text2", ""), Caja("Text3", "a")},
       true,
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CFormMemoria frm("frmX", "", c.controles);
    CHojaFrm hoja;
    CRegistroMensajes reg;
    EXPECT_EQ(hoja.Ini(frm, false, ""), c.valido);
    EXPECT_EQ(reg.Textos(), c.mensajes);
  }
}

TEST(CHojaFrm, PreTagYNombreCualificado) {
  CFormMemoria frm("frmResul", "Resultantes",
                   {Caja("Text1", "R11t", "5"), Etiqueta("Label1", "", "kN")});
  CHojaFrm hoja;
  ASSERT_TRUE(hoja.Ini(frm, false, "Arma"));
  EXPECT_EQ(frm.GetTag(0), "Arma.R11t");
  EXPECT_EQ(frm.GetTag(1), "");

  CRegistroMensajes reg;
  EXPECT_FLOAT_EQ(hoja.GetVarFloat("R11t", false), 0.0f);
  EXPECT_EQ(reg.Textos(), Mensajes{"Error grave: no se encuentra la referencia R11t"});
  reg.Limpia();

  hoja.SetUsaNombre(true);
  hoja.SetObjetoIni("Arma", true);
  EXPECT_FLOAT_EQ(hoja.GetVarFloat("R11t", false), 5.0f);
  hoja.SetVariable("R11t", CValor(7.5f), "tracción");
  EXPECT_EQ(frm.Valor("Text1"), "7.5");
  EXPECT_EQ(frm.GetToolTip(0), "tracción");
  // Messages name the qualified reference.
  hoja.GetVarFloat("falta", true);
  EXPECT_EQ(reg.Textos(), (Mensajes{"Error grave: no se encuentra la referencia Arma.falta",
                                    "Error : valor 0. no esperado en la referencia Arma.falta"}));
}

TEST(CHojaFrm, ElUltimoObjetoAbiertoQuedaEnVigor) {
  CFormMemoria frm("frmX", "", {Caja("Text1", "Ext.v", "1"), Caja("Text2", "Int.v", "2")});
  CHojaFrm hoja;
  hoja.Ini(frm, false, "");
  hoja.SetUsaNombre(true);
  hoja.SetObjetoIni("Ext", false);
  hoja.SetObjetoIni("Int", false);
  EXPECT_FLOAT_EQ(hoja.GetVarFloat("v", false), 2.0f);
  hoja.SetObjetoFin();
  EXPECT_FLOAT_EQ(hoja.GetVarFloat("v", false), 2.0f);
  hoja.SetUsaNombre(false);
  CRegistroMensajes reg;
  hoja.GetVarFloat("v", false);
  EXPECT_EQ(reg.Textos(), Mensajes{"Error grave: no se encuentra la referencia v"});
}

TEST(CHojaFrm, EscrituraConFormato) {
  struct Caso {
    const char* patron;
    CValor valor;
    const char* esperado;
  };
  const Caso casos[] = {
      {"", CValor(0.5f), "0.5"},
      {"", CValor(1.0f / 3.0f), "0.3333333"},
      {"", CValor(2.0), "2"},
      {"", CValor(std::int32_t{12}), "12"},
      {"", CValor("12.345"), "12.345"},
      {"#.00", CValor(0.5f), ".50"},
      {"#.00", CValor(12.345), "12.35"},
      {"#.00", CValor(-0.5f), "-.50"},
      {"#.00", CValor(0.0f), ".00"},
      {"#.00", CValor(std::int32_t{-1}), "-1.00"},
      {"#.00", CValor("no-op"), "no-op"},
      {"#.00", CValor("2.5"), "2.50"},
      {"#.00", CValor(""), ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.patron) + " " + c.valor.ComoTexto());
    CFormMemoria frm("frmX", "", {Caja("Text1", "v", "x")});
    CHojaFrm hoja;
    hoja.Ini(frm, false, "");
    hoja.LetFormatoVariable(c.patron);
    hoja.SetVariable("v", c.valor);
    EXPECT_EQ(frm.Valor("Text1"), c.esperado);
  }
}

TEST(CHojaFrm, ElFormatoSigueEntreObjetosYSinDescripcionNoHayToolTip) {
  CFormMemoria frm("frmX", "", {Caja("Text1", "v"), Caja("Text2", "w")});
  CHojaFrm hoja;
  hoja.Ini(frm, false, "");
  hoja.LetFormatoVariable("#.00");
  hoja.SetObjetoIni("Uno", false);
  hoja.SetObjetoFin();
  hoja.SetObjetoIni("Dos", true);
  hoja.SetVariable("v", CValor(1.5f), "");
  hoja.SetVariable("", CValor(3.0f), "sin control");
  hoja.SetVariable("noExiste", CValor(3.0f));
  EXPECT_EQ(frm.Valor("Text1"), "1.50");
  EXPECT_EQ(frm.GetToolTip(0), "");
  EXPECT_EQ(frm.Valor("Text2"), "");
}

TEST(CHojaFrm, Incrementos) {
  struct Caso {
    const char* inicial;
    bool porcentaje;
    float cantidad;
    const char* patron;
    const char* esperado;
  };
  const Caso casos[] = {
      {"0.6", true, 10.0f, "", "0.66"},     {"2", true, -10.0f, "", "1.8"},
      {"", true, 10.0f, "", "0"},           {"0.6", false, 1.0f, "", "1.6"},
      {"2", false, -0.25f, "#.00", "1.75"}, {"abc", false, 2.0f, "", "2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.inicial);
    CFormMemoria frm("frmX", "", {Caja("Text1", "h", c.inicial)});
    CHojaFrm hoja;
    hoja.Ini(frm, false, "");
    hoja.LetFormatoVariable(c.patron);
    CRegistroMensajes reg;
    if (c.porcentaje)
      hoja.LetIncrePorcen("h", c.cantidad);
    else
      hoja.LetIncrementa("h", c.cantidad);
    EXPECT_EQ(frm.Valor("Text1"), c.esperado);
    EXPECT_TRUE(reg.Textos().empty());
  }
}

TEST(CHojaFrm, IncrementoCualificado) {
  CFormMemoria frm("frmX", "", {Caja("Text1", "a", "5"), Caja("Text2", "Zapata.a", "2")});
  CHojaFrm hoja;
  hoja.Ini(frm, false, "");
  hoja.SetUsaNombre(true);
  hoja.SetObjetoIni("Zapata", false);
  hoja.LetIncrementa("a", 1.0f);
  EXPECT_EQ(frm.Valor("Text1"), "5");
  EXPECT_EQ(frm.Valor("Text2"), "3");
}

TEST(CHojaFrm, TablaSobreUnArrayDeControles) {
  std::vector<CDefControl> controles = {Caja("Otro", "x")};
  for (int i = 3; i <= 8; ++i)
    controles.push_back(Caja("Text1", "coef", std::to_string(i * 10), i));
  CFormMemoria frm("frmAcciones", "", controles);
  CHojaFrm hoja;
  ASSERT_TRUE(hoja.Ini(frm, false, ""));

  CMatriz tabla(0, 0, 1, 1);  // previous contents are dropped
  EXPECT_EQ(hoja.LlenaDeTablaSingle("COEF", "", 2, tabla), 0);
  ASSERT_EQ(tabla.Ini1(), 0);
  ASSERT_EQ(tabla.Fin1(), 1);
  ASSERT_EQ(tabla.Ini2(), 1);
  ASSERT_EQ(tabla.Fin2(), 3);
  EXPECT_FLOAT_EQ(tabla(1, 2), 60.0f);  // index 6
  EXPECT_FLOAT_EQ(tabla(0, 1), 30.0f);
  EXPECT_FLOAT_EQ(tabla(1, 3), 80.0f);

  CMatriz nueva(0, 1, 1, 3);
  for (int r = 1; r <= 3; ++r)
    for (int f = 0; f <= 1; ++f) nueva(f, r) = static_cast<float>(r) + 0.5f * static_cast<float>(f);
  hoja.LetFormatoVariable("#.00");  // table cells are written in the general form
  hoja.PoneTablaEnHoja("coef", "", 2, nueva);
  const std::vector<std::string> esperado = {"1", "1.5", "2", "2.5", "3", "3.5"};
  for (int i = 3; i <= 8; ++i)
    EXPECT_EQ(frm.Valor("Text1", i), esperado[static_cast<std::size_t>(i - 3)]);
  EXPECT_EQ(frm.Valor("Otro"), "");
}

TEST(CHojaFrm, SeleccionaHoja) {
  CFormMemoria zapata = VentanaZapata();
  CFormMemoria cargas("frmCargas", "Cargas", {Caja("Text1", "N1", "-100")});
  CFormMemoria mala("frmMala", "", {Caja("Text1", "q"), Caja("Text2", "Q")});
  CHojaFrm hoja;
  hoja.Ini(zapata, false, "");
  CRegistroMensajes reg;

  EXPECT_TRUE(hoja.SeleccionaHoja("CARGAS", &cargas));
  EXPECT_EQ(hoja.GetNombreHoja(), "frmCargas");
  EXPECT_FLOAT_EQ(hoja.GetVarFloat("n1", false), -100.0f);
  EXPECT_TRUE(reg.Textos().empty());

  EXPECT_FALSE(hoja.SeleccionaHoja("Zapata", &cargas));
  EXPECT_FALSE(hoja.SeleccionaHoja("Zapata", nullptr));
  EXPECT_EQ(hoja.GetNombreHoja(), "frmCargas");
  EXPECT_FALSE(hoja.SeleccionaHoja("Mala", &mala));
  EXPECT_EQ(reg.Textos(), (Mensajes{"Error grave: hoja no valida :frmZapata",
                                    "Error grave: hoja no valida :frmZapata",
                                    "Formulario no válido, hay 2 tags iguales (q)",
                                    "Error grave: hoja no valida :frmMala"}));
}

TEST(CHojaFrm, MuestraYDescargaLaVentana) {
  CFormMemoria frm = VentanaZapata();
  frm.LetAlMostrar([](CFormMemoria& f) { f.LetValorDe("Text1", "3"); });
  {
    CHojaFrm hoja;
    hoja.Ini(frm, true, "Pre", std::string("sub"));
    EXPECT_EQ(hoja.GetSubRefObjeto(), "sub");
    hoja.MuestraHojaActiva();
    EXPECT_EQ(frm.GetVecesMostrado(), 1);
    hoja.SetUsaNombre(true);
    hoja.SetObjetoIni("Pre", false);
    EXPECT_FLOAT_EQ(hoja.GetVarFloat("a", false), 3.0f);
    EXPECT_EQ(frm.GetVecesDescargado(), 0);
  }
  // Released with unload: the window is closed and back to its design state.
  EXPECT_EQ(frm.GetVecesDescargado(), 1);
  EXPECT_EQ(frm.GetTag(0), "a");
  EXPECT_EQ(frm.Valor("Text1"), "2");
  {
    CHojaFrm hoja;
    hoja.Ini(frm, false, "");
    EXPECT_EQ(hoja.GetSubRefObjeto(), "");
  }
  EXPECT_EQ(frm.GetVecesDescargado(), 1);
}

TEST(CFormMemoria, BotonesDeOpcionExclusivosPorMarco) {
  auto opcion = [](std::string nombre, int indice, std::string marco, bool sel) {
    CDefControl c = Caja(std::move(nombre), "", "", indice);
    c.tipo = TipoControl::BotonOpcion;
    c.contenedor = std::move(marco);
    c.seleccionado = sel;
    return c;
  };
  CFormMemoria frm("frmDiam", "Diametros",
                   {opcion("Option1", 0, "Frame1", true), opcion("Option1", 1, "Frame1", false),
                    opcion("Option2", 0, "Frame2", true)});
  EXPECT_EQ(frm.Valor("Option1", 0), "True");
  frm.LetValorDe("Option1", "True", 1);
  EXPECT_EQ(frm.Valor("Option1", 0), "False");
  EXPECT_EQ(frm.Valor("Option1", 1), "True");
  EXPECT_EQ(frm.Valor("Option2", 0), "True");
  frm.LetValorDe("Option2", "False", 0);
  EXPECT_EQ(frm.Valor("Option2", 0), "False");
  EXPECT_EQ(frm.Valor("Option1", 1), "True");
  EXPECT_FALSE(PosicionControl(frm, "Option1", 2).has_value());
}

// A window that answers only what every window must, so that a lookup goes through the
// interface's own scan, as over the toolkit's window.
class CSoloInterfaz : public IFormulario {
 public:
  explicit CSoloInterfaz(CFormMemoria& frm) : frm_(frm) {}
  std::string GetNombre() const override { return frm_.GetNombre(); }
  std::string GetTitulo() const override { return frm_.GetTitulo(); }
  void LetTitulo(const std::string& titulo) override { frm_.LetTitulo(titulo); }
  int NumControles() const override { return frm_.NumControles(); }
  std::string GetNombreControl(int pos) const override { return frm_.GetNombreControl(pos); }
  std::string GetTag(int pos) const override { return frm_.GetTag(pos); }
  void LetTag(int pos, const std::string& tag) override { frm_.LetTag(pos, tag); }
  std::optional<int> GetIndice(int pos) const override { return frm_.GetIndice(pos); }
  bool GetHabilitado(int pos) const override { return frm_.GetHabilitado(pos); }
  void LetHabilitado(int pos, bool habilitado) override { frm_.LetHabilitado(pos, habilitado); }
  std::string GetValor(int pos) const override { return frm_.GetValor(pos); }
  void LetValor(int pos, const std::string& valor) override { frm_.LetValor(pos, valor); }
  std::string GetToolTip(int pos) const override { return frm_.GetToolTip(pos); }
  void LetToolTip(int pos, const std::string& texto) override { frm_.LetToolTip(pos, texto); }
  void MuestraModal() override { frm_.MuestraModal(); }
  void Oculta() override { frm_.Oculta(); }
  void Descarga() override { frm_.Descarga(); }

 private:
  CFormMemoria& frm_;
};

// A control is found by its exact name and its index together: an array's element needs its
// index, a single control none, and a name differing only in case is another control.
TEST(CFormMemoria, PosicionPorNombreEIndiceExactos) {
  CFormMemoria frm("frmZapata", "Talvero",
                   {Caja("Text1", "a"), Caja("Text4", "t", "", 0), Caja("Text4", "t", "", 1),
                    Caja("Text4", "t", "", 2), Caja("Text40", "u")});
  CSoloInterfaz interfaz(frm);
  const struct {
    const char* nombre;
    std::optional<int> indice;
    std::optional<int> posicion;
  } casos[] = {
      {"Text1", std::nullopt, 0},
      {"Text4", 0, 1},
      {"Text4", 2, 3},
      {"Text40", std::nullopt, 4},
      {"Text4", std::nullopt, {}},
      {"Text4", 3, {}},
      {"Text1", 0, {}},
      {"text1", std::nullopt, {}},
      {"Text", std::nullopt, {}},
      {"", std::nullopt, {}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.nombre) + " " +
                 (caso.indice ? std::to_string(*caso.indice) : std::string("-")));
    EXPECT_EQ(PosicionControl(frm, caso.nombre, caso.indice), caso.posicion);
    EXPECT_EQ(PosicionControl(interfaz, caso.nombre, caso.indice), caso.posicion);
  }
}

TEST(CHojaFrmMuerte, OperacionesNoSoportadas) {
  CFormMemoria frm = VentanaZapata();
  CHojaFrm hoja;
  hoja.Ini(frm, false, "");
  EXPECT_DEATH(hoja.SetNombreObj("x"), "CHojaFrm::SetNombreObj no soportado");
  EXPECT_DEATH(hoja.GetValorCelda(1, 1), "CHojaFrm::GetValorCelda no soportado");
  EXPECT_DEATH(hoja.MuestraHojaActiva(std::string("otra")),
               "CHojaFrm::MuestraHojaActiva no soportado");
  CHojaFrm sinIniciar;
  EXPECT_DEATH(sinIniciar.GetVarFloat("a", false), "sin iniciar");
}

}  // namespace
}  // namespace talvero
