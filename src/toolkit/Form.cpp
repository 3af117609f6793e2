/*
 * Manages the window lifecycle: a Form object lasts across loads, and each Load builds a new
 * JanelaForm, increments the generation and runs Form_Load. Unload hides the widget, schedules its
 * deletion and runs Form_Unload. JanelaForm sends a title-bar close to the Form's FecharPelaBarra.
 * Registo owns at most one Form per name, creates it from a registered factory on first request,
 * and can discard it with deferred deletion.
 */
#include "toolkit/Form.h"

#include <QCloseEvent>
#include <stdexcept>

namespace tk {

JanelaForm::JanelaForm(Form& form) : form_(form) {
    setObjectName(form.Nome());
    // Qt does not delete the widget when it closes. Its lifetime is handled by Unload and by the
    // Form's destructor.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void JanelaForm::closeEvent(QCloseEvent* e) {
    // Ignoring the event stops Qt from closing the window itself. The decision goes to
    // FecharPelaBarra, which a window may override to stay open.
    e->ignore();
    form_.FecharPelaBarra();
}

Form::Form(QString nome) : nome_(std::move(nome)) {}

Form::~Form() {
    // janela_ is a QPointer, so a widget that is already gone is not deleted again.
    if (janela_) delete janela_.data();
}

bool Form::Visible() const { return janela_ && janela_->isVisible(); }

void Form::Load() {
    auto* janela = new JanelaForm(*this);
    janela_ = janela;
    // The generation rises before the design is built, so drawing started under the previous
    // design sees a different value.
    ++geração_;
    ConstruirDesenho(*janela);
    Form_Load();
}

void Form::Show() {
    if (!Loaded()) Load();
    if (!janela_->isVisible()) {
        janela_->show();
        janela_->raise();
        janela_->activateWindow();
    }
}

void Form::Hide() {
    if (!Loaded()) {
        Load();
        return;
    }
    janela_->hide();
}

void Form::Unload() {
    if (!janela_) return;
    JanelaForm* antiga = janela_;
    // janela_ is cleared first, so Loaded() is already false inside Form_Unload, and a second
    // Unload returns at once.
    janela_ = nullptr;
    antiga->hide();
    // A drawing of this window may be on the stack under the event that
    // unloads it: the design goes once control is back in the event loop.
    antiga->deleteLater();
    Form_Unload();
}

void Form::FecharPelaBarra() { Unload(); }

Registo& Registo::Global() {
    static Registo registo;
    return registo;
}

void Registo::Registar(const QString& nome, Fábrica fábrica) {
    fábricas_[nome] = std::move(fábrica);
}

Form& Registo::Obter(const QString& nome) {
    auto existente = formas_.find(nome);
    if (existente != formas_.end()) return *existente->second;
    auto fábrica = fábricas_.find(nome);
    // An unregistered name throws and adds nothing to formas_.
    if (fábrica == fábricas_.end())
        throw std::logic_error("janela desconhecida: " + nome.toStdString());
    auto& forma = formas_[nome];
    forma = fábrica->second();
    return *forma;
}

Form* Registo::Existente(const QString& nome) const {
    auto it = formas_.find(nome);
    return it == formas_.end() ? nullptr : it->second.get();
}

void Registo::Descartar(const QString& nome) {
    auto it = formas_.find(nome);
    if (it == formas_.end()) return;
    // The object may be the one whose handler is running: let it go later.
    it->second.release()->deleteLater();
    formas_.erase(it);
}

std::vector<Form*> Registo::Existentes() const {
    std::vector<Form*> lista;
    for (const auto& [nome, forma] : formas_) lista.push_back(forma.get());
    return lista;
}

void Registo::Limpar() { formas_.clear(); }

}  // namespace tk
