#pragma once
// Transformations window: three iterated function systems drawn with each
// map in its own colour, beside pictures of the maps and their shares.

#include <QAbstractButton>
#include <QGroupBox>
#include <QPointer>

#include "chaosgame/JogoCaos.h"
#include "plotwindow/ServicosDesenho.h"
#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/PictureBox.h"

class Form12 : public shell::JanelaTopico {
  public:
    static constexpr const char* NomeJanela = "Form12";
    Form12();

    // --- controls of the design (null while the window is unloaded)
    // The kept picture (what "Copiar" and "Guardar" take) and the live one over it.
    QPointer<tk::PictureBox> Picture1, Picture2;
    QPointer<QAbstractButton> TriânguloSpier, Folha1, ÁrvorePrim;
    QPointer<QGroupBox> FrameTriângulo, FrameFolha, FrameÁrvore;
    QPointer<QAbstractButton> ApagarGráfico, CopiarGráfico, GuardarGráfico;
    // CommonDialog1 is also the save dialog.
    QPointer<tk::CommonDialog> CommonDialog1, CommonDialog2;

    plot::CamposDesenho Campos;
    plot::ServiçosDesenho Serviços;

    void EsconderQuadros();
    void TriânguloSpier_Click() { Demonstrar(caos::DemoTriângulo, FrameTriângulo, true); }
    void ÁrvorePrim_Click() { Demonstrar(caos::DemoÁrvore, FrameÁrvore, false); }
    void Folha1_Click() { Demonstrar(caos::DemoFolha, FrameFolha, false); }
    void ApagarGráfico_Click() { Serviços.Apagar(); }
    void CopiarGráfico_Click() { Serviços.Copiar(); }
    void GuardarGráfico_Click() { Serviços.Guardar(); }

  protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;

  private:
    // The drawing of one demonstration; the triangle also shows the
    // hourglass over the live picture.
    void Demonstrar(const caos::Demonstração& d, QGroupBox* quadro, bool triângulo);
};
