/*
 * Gathers the claim lists of the included files into one List, built on the first call of All and
 * shared by later callers, and picks from it the control pairs that may overlap.
 */
#include "Claims.h"

namespace claims {
namespace {

#include "claims/basic_page.inc"
#include "claims/layout_finishing.inc"
#include "claims/imaging_advanced.inc"
#include "claims/publishing_job.inc"
#include "claims/other_pages.inc"
#include "claims/imaging_dialogs.inc"
#include "claims/admin_dialogs.inc"
#include "claims/other_dialogs.inc"
#include "claims/finishing_dialogs.inc"

}  // namespace

const List& All() {
    static const List all = [] {
        List c;
        BasicPage(c);
        LayoutAndFinishingPages(c);
        ImagingAndAdvancedPages(c);
        PublishingAndJobPages(c);
        OtherPagesAndPanels(c);
        ImagingDialogs(c);
        AdministrationDialogs(c);
        OtherDialogs(c);
        FinishingAndJobDialogs(c);
        return c;
    }();
    return all;
}

std::vector<fit::SharedPlace> SharedPlaces() {
    std::vector<fit::SharedPlace> out;
    // A title across a group box's edge is not contained in the box, so OnFrame pairs need the
    // exemption as well as SamePlace pairs.
    for (const List::PlaceClaim& p : All().places)
        if (p.rel == Rel::SamePlace || p.rel == Rel::OnFrame)
            for (int t : p.templates) out.push_back({t, p.a, p.b});
    return out;
}

}  // namespace claims
