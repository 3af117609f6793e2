#pragma once
// A modal dialog made on the heap as a child of the active window. The window
// may be deleted while the dialog is open, and the dialog with it: the dialog
// is then neither read nor deleted again.

#include <QPointer>
#include <optional>
#include <utility>

namespace tk {

template <class D>
class DiálogoModal {
  public:
    template <class... Args>
    explicit DiálogoModal(Args&&... args) : d_(new D(std::forward<Args>(args)...)) {}
    ~DiálogoModal() { delete d_.data(); }
    DiálogoModal(const DiálogoModal&) = delete;
    DiálogoModal& operator=(const DiálogoModal&) = delete;

    D* operator->() const { return d_.data(); }

    // Runs the dialog: its answer, or nothing when it went while it was open.
    std::optional<int> Executar() {
        const int r = d_->exec();
        if (!d_) return std::nullopt;
        return r;
    }

  private:
    QPointer<D> d_;
};

}  // namespace tk
