#pragma once
// The window model: one object per window for the whole run, whose fields
// outlive the unloading of its design (its controls and what is drawn on them).

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>

namespace tk {

// 16-bit booleans as the windows store their flags: True = -1, False = 0.
using Flag = short;
constexpr Flag True = -1;
constexpr Flag False = 0;

class Form;

// The top-level widget of a loaded window. Closing it from its title bar
// unloads the window.
class JanelaForm : public QMainWindow {
    Q_OBJECT
public:
    explicit JanelaForm(Form& form);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Form& form_;
};

class Form : public QObject {
    Q_OBJECT
public:
    explicit Form(QString nome);
    ~Form() override;

    const QString& Nome() const { return nome_; }

    // Show: loads first when needed; a shown window keeps what it holds.
    void Show();
    // Hide: loads first (hidden) when needed; a loaded window keeps everything.
    void Hide();
    // Unload: the design leaves the screen and is discarded; fields stay.
    void Unload();

    bool Loaded() const { return janela_ != nullptr; }
    bool Visible() const;
    // The design's top-level widget; null while unloaded.
    JanelaForm* Janela() const { return janela_; }
    // Counts loads: a drawing that started under another design must stop.
    quint64 Geração() const { return geração_; }

protected:
    // Makes the controls with their design values on the fresh top-level widget.
    virtual void ConstruirDesenho(JanelaForm& janela) = 0;
    // The window's set-up, run at every load after the design is made.
    virtual void Form_Load() {}
    // Runs when the title bar's close button is used; unloads by default.
    virtual void FecharPelaBarra();
    // Runs whenever the window is unloaded, once its design is gone.
    virtual void Form_Unload() {}

private:
    friend class JanelaForm;
    void Load();

    QString nome_;
    QPointer<JanelaForm> janela_;
    quint64 geração_ = 0;
};

// Reaches every window by its name and creates it on first use.
class Registo {
public:
    using Fábrica = std::function<std::unique_ptr<Form>()>;

    static Registo& Global();

    void Registar(const QString& nome, Fábrica fábrica);
    Form& Obter(const QString& nome);
    Form* Existente(const QString& nome) const;
    // Discards a window's object (the comments viewer starts anew on its next use).
    void Descartar(const QString& nome);
    // Every window whose object exists, in order of name.
    std::vector<Form*> Existentes() const;
    // Discards every window object (tests start each case with a fresh program).
    void Limpar();

private:
    std::map<QString, Fábrica> fábricas_;
    std::map<QString, std::unique_ptr<Form>> formas_;
};

// The window T, created on first use: Janela<Form2>().Show().
template <class T>
T& Janela() {
    return static_cast<T&>(Registo::Global().Obter(T::NomeJanela));
}

}  // namespace tk
