// Records the window calls a re-layout makes on some controls of a page:
// every resize or move with repaint that reaches a control
// (WM_WINDOWPOSCHANGING without SWP_NOREDRAW, also when it changes nothing;
// the steps always repaint, the check's own putting back never does) and
// every CB_SETDROPPEDWIDTH with its width.
// For the cases where the sum of the steps hides how many were made.
//
//   tablecheck::Page page(layout);
//   stepcalls::Recorder calls(page.hwnd(), {5145});  // after the page
//   ... calls.Clear(); page.Check(...); calls.Resizes(5145) ...
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include "FakeHost.h"
#include "Module.h"

namespace stepcalls {

class Recorder {
public:
    Recorder(HWND dialog, std::initializer_list<int> ids) {
        for (int id : ids) {
            HWND w = GetDlgItem(dialog, id);
            Hooks()[w] = {this, id, reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
                                        w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)))};
        }
    }
    ~Recorder() {
        for (auto it = Hooks().begin(); it != Hooks().end();) {
            if (it->second.owner == this) {
                SetWindowLongPtrW(it->first, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->second.previous));
                it = Hooks().erase(it);
            } else {
                ++it;
            }
        }
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void Clear() {
        resizes_.clear();
        dropWidths_.clear();
    }
    int Resizes(int id) const {
        auto it = resizes_.find(id);
        return it == resizes_.end() ? 0 : it->second;
    }
    std::vector<int> DropWidths(int id) const {
        auto it = dropWidths_.find(id);
        return it == dropWidths_.end() ? std::vector<int>{} : it->second;
    }

private:
    struct Hook {
        Recorder* owner;
        int id;
        WNDPROC previous;
    };
    static std::map<HWND, Hook>& Hooks() {
        static std::map<HWND, Hook> hooks;
        return hooks;
    }
    static LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
        const Hook& hook = Hooks().at(w);
        if (msg == WM_WINDOWPOSCHANGING && (reinterpret_cast<const WINDOWPOS*>(lp)->flags & SWP_NOREDRAW) == 0) {
            ++hook.owner->resizes_[hook.id];
        }
        if (msg == CB_SETDROPPEDWIDTH) hook.owner->dropWidths_[hook.id].push_back(static_cast<int>(wp));
        return CallWindowProcW(hook.previous, w, msg, wp, lp);
    }

    std::map<int, int> resizes_;
    std::map<int, std::vector<int>> dropWidths_;
};

// The host calls of the context's fill alone: those a template without a
// routine (101) makes with a host configured by `configure`. A table's own
// host calls come after them.
inline fake::Calls FillCalls(HWND dialog, const std::function<void(fake::FakeHost&)>& configure) {
    fake::FakeHost host;
    configure(host);
    qz::ExportsByOrdinal().ReLayOutDlg_Controls(dialog, 101, host.ui());
    return host.calls();
}

}  // namespace stepcalls
