// Changes of a few controls worked out by hand from the dialogs' prose, laid
// over what the row model makes of the same row: where the hand and the
// model disagree, the module cannot match both and the case fails.
#pragma once

#include <windows.h>

#include <vector>

#include "RowModel.h"

namespace handcases {

// How the edges of one control (id 0: the dialog window) end up against
// where they started.
struct Edges {
    int id;
    int left, top, right, bottom;
};

// Puts the hand-worked edges over `g`, which the model has already changed,
// measured from `start`, the geometry before the row.
inline void Overlay(const rowmodel::Geometry& start, const std::vector<Edges>& edges, rowmodel::Geometry& g) {
    for (const Edges& e : edges) {
        const RECT from = e.id == 0 ? start.dialog : start.controls.at(e.id);
        RECT& to = e.id == 0 ? g.dialog : g.controls.at(e.id);
        to = RECT{from.left + e.left, from.top + e.top, from.right + e.right, from.bottom + e.bottom};
    }
}

}  // namespace handcases
