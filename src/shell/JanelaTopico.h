#pragma once
// What every topic window shares: the caption "QUIVANEL", the topic menu bar
// and a client area laid out in twips.

#include <QWidget>

#include "toolkit/Form.h"

namespace shell {

class JanelaTopico : public tk::Form {
public:
    explicit JanelaTopico(const QString& nome) : tk::Form(nome) {}

    // The client area under the menu bar; null while unloaded.
    QWidget* Área() const;

protected:
    void ConstruirDesenho(tk::JanelaForm& janela) final;
    // Makes the window's controls on its client area.
    virtual void ConstruirControlos(QWidget& área) = 0;
    // Client area under the menu bar, in twips.
    virtual QSize TamanhoCliente() const { return {15240, 10650}; }
};

// Applies the program's icon and caption to a top-level window.
void PrepararJanela(QWidget& janela);

}  // namespace shell
