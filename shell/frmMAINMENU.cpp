/*
 * Runs the main menu. The constructor routes each button's Click, and the MouseOut of the five
 * lesson buttons, to the handlers here. Form_Initialize starts the common controls. Form_Load
 * draws the background, skins the three text buttons and fills every caption and tooltip from
 * GetHelpText. A lesson button unloads the menu before showing its lesson form. About and Language
 * open as modal dialogs over mdiPROGMAIN, and the close button unloads mdiPROGMAIN itself.
 */
#include "shell/frmMAINMENU.h"

#include "core/HelpTextNumbers.h"
#include "core/modPROGMAIN_Media.h"
#include "core/modQBYLANG.h"
#include "lessons/frmLESSALPH.h"
#include "lessons/frmLESSPAIR.h"
#include "lessons/frmLESSPCWD.h"
#include "lessons/frmLESSWRDM.h"
#include "lessons/frmLESSWRIT.h"
#include "platform/comctl/CommonControls.h"
#include "shell/frmABOUTQBY.h"
#include "shell/frmLANGUAGE.h"
#include "shell/mdiPROGMAIN.h"

frmMAINMENU_Form::frmMAINMENU_Form() : Form("frmMAINMENU")
{
    btnpALPHABET.Click.Handle(this, &frmMAINMENU_Form::btnpALPHABET_Click);
    btnpWORDS.Click.Handle(this, &frmMAINMENU_Form::btnpWORDS_Click);
    btnpPAIRS.Click.Handle(this, &frmMAINMENU_Form::btnpPAIRS_Click);
    btnpPICANDWORDS.Click.Handle(this, &frmMAINMENU_Form::btnpPICANDWORDS_Click);
    btnpWRITEALONG.Click.Handle(this, &frmMAINMENU_Form::btnpWRITEALONG_Click);
    btnpABOUT.Click.Handle(this, &frmMAINMENU_Form::btnpABOUT_Click);
    btnpLANGUAGE.Click.Handle(this, &frmMAINMENU_Form::btnpLANGUAGE_Click);
    btnpCLOSEPROGRAM.Click.Handle(this, &frmMAINMENU_Form::btnpCLOSEPROGRAM_Click);
    btnpALPHABET.MouseOut.Handle(this, &frmMAINMENU_Form::btnpALPHABET_MouseOut);
    btnpWORDS.MouseOut.Handle(this, &frmMAINMENU_Form::btnpWORDS_MouseOut);
    btnpPAIRS.MouseOut.Handle(this, &frmMAINMENU_Form::btnpPAIRS_MouseOut);
    btnpPICANDWORDS.MouseOut.Handle(this, &frmMAINMENU_Form::btnpPICANDWORDS_MouseOut);
    btnpWRITEALONG.MouseOut.Handle(this, &frmMAINMENU_Form::btnpWRITEALONG_MouseOut);
}

void frmMAINMENU_Form::Form_Initialize()
{
    InitCommonControls();
}

void frmMAINMENU_Form::Form_Load()
{
    LoadFormBackground("MAIN", "DIALOG", *this);
    SetButtonSkin(btnpCLOSEPROGRAM, "BTN");
    SetButtonSkin(btnpABOUT, "BTN");
    SetButtonSkin(btnpLANGUAGE, "BTN");
    // The lesson names in the layout are design text only; here they and every tooltip are
    // replaced with entries from the help-text table.
    RefreshText();
}

void frmMAINMENU_Form::RefreshText()
{
    // One lookup per line: a caption and a tooltip of the same number are fetched twice.
    lblALPHABET.Caption(GetHelpText(HelpText::MenuAlphabet));
    btnpALPHABET.ToolTip(GetHelpText(HelpText::MenuAlphabet));
    lblLEARNWORDS.Caption(GetHelpText(HelpText::MenuWords));
    btnpWORDS.ToolTip(GetHelpText(HelpText::MenuWords));
    lblMATCHINGPAIR.Caption(GetHelpText(HelpText::MenuMatchingPair));
    btnpPAIRS.ToolTip(GetHelpText(HelpText::MenuMatchingPair));
    lblPICTSWORDS.Caption(GetHelpText(HelpText::MenuPicturesAndWords));
    btnpPICANDWORDS.ToolTip(GetHelpText(HelpText::MenuPicturesAndWords));
    lblWRITELETTER.Caption(GetHelpText(HelpText::MenuWriteLetters));
    btnpWRITEALONG.ToolTip(GetHelpText(HelpText::MenuWriteLetters));
    btnpABOUT.CAPTION(GetHelpText(HelpText::MenuAbout));
    btnpABOUT.ToolTip(GetHelpText(HelpText::MenuAbout));
    btnpCLOSEPROGRAM.CAPTION(GetHelpText(HelpText::MenuExit));
    btnpCLOSEPROGRAM.ToolTip(GetHelpText(HelpText::MenuExit));
    btnpLANGUAGE.CAPTION(GetHelpText(HelpText::MenuLanguage));
    btnpLANGUAGE.ToolTip(GetHelpText(HelpText::MenuLanguage));
}

// A lesson button closes the menu and opens its activity in the main frame; nothing is passed.
void frmMAINMENU_Form::btnpALPHABET_Click()
{
    Unload();
    frmLESSALPH->Show();
}

void frmMAINMENU_Form::btnpWORDS_Click()
{
    Unload();
    frmLESSWRDM->Show();
}

void frmMAINMENU_Form::btnpPAIRS_Click()
{
    Unload();
    frmLESSPAIR->Show();
}

void frmMAINMENU_Form::btnpPICANDWORDS_Click()
{
    Unload();
    frmLESSPCWD->Show();
}

void frmMAINMENU_Form::btnpWRITEALONG_Click()
{
    Unload();
    frmLESSWRIT->Show();
}

void frmMAINMENU_Form::btnpABOUT_Click()
{
    // Modal over mdiPROGMAIN; unlike a lesson button, the menu stays loaded beneath it.
    frmABOUTQBY->Show(qby::vbModal, mdiPROGMAIN);
}

void frmMAINMENU_Form::btnpLANGUAGE_Click()
{
    // Opens the same way as About, so the menu is still loaded when the dialog closes.
    frmLANGUAGE->Show(qby::vbModal, mdiPROGMAIN);
}

void frmMAINMENU_Form::btnpCLOSEPROGRAM_Click()
{
    // Unloads the main frame, not this form; main.cpp's message loop runs only while the main
    // window is open, so the program ends.
    mdiPROGMAIN->Unload();
}

void frmMAINMENU_Form::HighlightLessonLabel(picbtn& button, qby::Label& label)
{
    // When MousePosnONOUT reports the pointer on the button, the label turns yellow. The early
    // return skips setting a colour that is already yellow, so repeated events change it only
    // once. Any other state resets the label to black.
    if (button.MousePosnONOUT()) {
        if (label.ForeColor() == qby::vbYellow)
            return;
        label.ForeColor(qby::vbYellow);
        NoOperation();
    } else {
        label.ForeColor(qby::vbBlack);
    }
}

// The four values the event passes are unused; only the button's own mouse state decides the
// colour.
void frmMAINMENU_Form::btnpALPHABET_MouseOut(int, int, float, float)
{
    HighlightLessonLabel(btnpALPHABET, lblALPHABET);
}

void frmMAINMENU_Form::btnpWORDS_MouseOut(int, int, float, float)
{
    HighlightLessonLabel(btnpWORDS, lblLEARNWORDS);
}

void frmMAINMENU_Form::btnpPAIRS_MouseOut(int, int, float, float)
{
    HighlightLessonLabel(btnpPAIRS, lblMATCHINGPAIR);
}

void frmMAINMENU_Form::btnpPICANDWORDS_MouseOut(int, int, float, float)
{
    HighlightLessonLabel(btnpPICANDWORDS, lblPICTSWORDS);
}

void frmMAINMENU_Form::btnpWRITEALONG_MouseOut(int, int, float, float)
{
    HighlightLessonLabel(btnpWRITEALONG, lblWRITELETTER);
}
