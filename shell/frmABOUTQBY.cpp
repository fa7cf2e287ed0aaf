/*
 * Backs the About box. Form_Load fills in what the layout leaves empty or partial: the thank-you
 * text, the version and the OK caption. It also gives the mail link its cursor and the form its
 * background. The picture and mail-link clicks hand the stored web page or support address to
 * objRegistry to open, and OK unloads the form. AboutVersionNumber turns the App numbers into the
 * text shown after "Version: ".
 */
#include "shell/frmABOUTQBY.h"

#include "core/HelpTextNumbers.h"
#include "core/modGLOBALS.h"
#include "core/modPROGMAIN_Media.h"
#include "core/modQBYLANG.h"
#include "platform/app/App.h"
#include "platform/resources/Resources.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

std::optional<std::string> AboutVersionNumber(int major, int minor, int revision)
{
    // Minor and revision are joined with no dot between them, so 1, 2, 3 becomes "1.23", and 2,
    // 10, 0 becomes "2.100", which prints below as "2.10".
    const std::string joined = std::to_string(major) + "." + std::to_string(minor) + std::to_string(revision);
    double value = 0;
    const auto [end, error] = std::from_chars(joined.data(), joined.data() + joined.size(), value);
    // A negative minor or revision puts a '-' after the dot, where from_chars stops. The whole
    // text is then not read, and the label keeps its design caption.
    if (error != std::errc() || end != joined.data() + joined.size())
        return std::nullopt;
    // Two decimals, halves rounded away from zero.
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", std::round(value * 100) / 100);
    return std::string(text);
}

frmABOUTQBY_Form::frmABOUTQBY_Form() : Form("frmABOUTQBY")
{
    btnpOK.Click.Handle(this, &frmABOUTQBY_Form::btnpOK_Click);
    imgImage1.Click.Handle(this, &frmABOUTQBY_Form::imgImage1_Click);
    lblEMAIL.Click.Handle(this, &frmABOUTQBY_Form::lblEMAIL_Click);
}

void frmABOUTQBY_Form::Form_Load()
{
    lblTHANKYOU.Caption(
        "A big thank you to all involved at the websites contents above. With out their "
        "brilliant talent and inspiration this program could not be made.  ");
    // lblEMAIL_Click reads strSupportMail, so it is set here before the form can be clicked.
    strSupportMail = strSupportAddress;
    SetButtonSkin(btnpOK, "BTN");
    if (auto version = AboutVersionNumber(App.Major(), App.Minor(), App.Revision())) {
        lblVersion1_0.Caption("Version: " + *version);
    }
    btnpOK.CAPTION(GetHelpText(HelpText::OK));
    lblEMAIL.MousePointer(qby::vbCustom);
    const auto cursor = qby::LoadResData(101, "CURSOR");
    // An empty resource, or a picture that does not decode, leaves MouseIcon unset.
    if (!cursor.empty()) {
        const qby::Picture icon = qby::Picture::CursorFromEncodedBytes(cursor);
        if (!icon.IsEmpty())
            lblEMAIL.MouseIcon(icon);
    }
    LoadFormBackground("ABOUT", "DIALOG", *this);
}

void frmABOUTQBY_Form::btnpOK_Click()
{
    Unload();
}

void frmABOUTQBY_Form::imgImage1_Click()
{
    // With no objRegistry the click does nothing; otherwise the window handle goes over as decimal
    // text, with the scheme and the page.
    if (objRegistry)
        objRegistry->InternetLinkRun(std::to_string(hWnd()), "http://", strProductWebPage);
}

void frmABOUTQBY_Form::lblEMAIL_Click()
{
    if (objRegistry)
        objRegistry->InternetLinkRun(std::to_string(hWnd()), "mailto:", strSupportMail);
}
