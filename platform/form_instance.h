// A form's global instance: empty until first use, created through it, and
// emptied by setting it to nothing. The runtime keeps a loaded form alive on
// its own, so emptying the instance inside the form's own event is safe.
#pragma once

#include <memory>

namespace platform {

template <typename F>
class FormInstance {
  public:
    [[nodiscard]] bool isNothing() const { return form_ == nullptr; }
    F& create() {
        form_ = std::make_shared<F>();
        return *form_;
    }
    void setNothing() { form_.reset(); }
    F* operator->() const { return form_.get(); }
    F& operator*() const { return *form_; }
    [[nodiscard]] std::shared_ptr<F> shared() const { return form_; }

  private:
    std::shared_ptr<F> form_;
};

}  // namespace platform
