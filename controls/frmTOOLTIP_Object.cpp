// The tip window as a generic object: its five public members by dispatch id and by name.
#include "controls/frmTOOLTIP.h"

#include "platform/com/DispatchObject.h"
#include "platform/failures/Failures.h"

namespace {

// The interface type the dispatch object exposes, identified by its IID; the protected destructor
// stops it being deleted through an interface pointer.
struct _frmTOOLTIP : IDispatch {
    static constexpr IID InterfaceId = GuidLiteral("{5892FE42-15F7-4980-9D20-AC86D4FB12A7}");
    using BaseInterface = IDispatch;

protected:
    ~_frmTOOLTIP() = default;
};

using Id = frmTOOLTIP_Form::DispId;
// Margin and Text are listed only as property puts, so they can be set but not read.
constexpr DispatchMember kMembers[] = {
    {"CreateTip", Id::CreateTip, DISPATCH_METHOD}, {"DestroyTip", Id::DestroyTip, DISPATCH_METHOD},
    {"Margin", Id::Margin, DISPATCH_PROPERTYPUT},  {"ShowTip", Id::ShowTip, DISPATCH_METHOD},
    {"Text", Id::Text, DISPATCH_PROPERTYPUT},
};
constexpr DispatchTable kTable{kMembers};

}  // namespace

// Holds the form by a plain pointer without owning it; the form's destructor calls Detach, and
// after that every call returns E_UNEXPECTED.
class frmTOOLTIPObject final : public DispatchObject<_frmTOOLTIP> {
public:
    explicit frmTOOLTIPObject(frmTOOLTIP_Form* form) : form_(form) {}
    void Detach() { form_ = nullptr; }

protected:
    const DispatchTable& Members() const override { return kTable; }

    // The call flags and the result slot are ignored; no member returns a value.
    HRESULT InvokeMember(DISPID id, WORD, std::span<Variant> arguments, Variant*) override
    {
        if (form_ == nullptr)
            return E_UNEXPECTED;
        // Exceptions from the form are reported and turned into E_FAIL so none crosses the
        // dispatch boundary.
        try {
            return Run(id, arguments);
        } catch (...) {
            qby::ReportCaughtException("A call of the tip window's interface");
            return E_FAIL;
        }
    }

private:
    HRESULT Run(DISPID id, std::span<Variant> arguments)
    {
        // DestroyTip and ShowTip take no arguments and the rest take one; for example, Text called
        // with two arguments fails here before any form member runs.
        const std::size_t wanted = (id == Id::DestroyTip || id == Id::ShowTip) ? 0 : 1;
        if (arguments.size() != wanted)
            return DISP_E_BADPARAMCOUNT;
        switch (id) {
        case Id::CreateTip: form_->CreateTip(arguments[0]); return S_OK;
        case Id::DestroyTip: form_->DestroyTip(); return S_OK;
        case Id::ShowTip: form_->ShowTip(); return S_OK;
        case Id::Margin: {
            std::int32_t value = 0;
            // When the conversion fails, its status is returned unchanged and the form is left
            // untouched.
            const HRESULT status = arguments[0].ToLong(&value);
            if (SUCCEEDED(status))
                form_->Margin(value);
            return status;
        }
        case Id::Text: {
            std::string text;
            const HRESULT status = arguments[0].ToString(&text);
            if (SUCCEEDED(status))
                form_->Text(text);
            return status;
        }
        }
        // Reached by any id the switch does not handle.
        return DISP_E_MEMBERNOTFOUND;
    }

    frmTOOLTIP_Form* form_;
};

frmTOOLTIP_Form::~frmTOOLTIP_Form()
{
    // Outside holders can keep the object alive after the form is gone, so it is detached rather
    // than left pointing at a destroyed form.
    if (object_)
        static_cast<frmTOOLTIPObject*>(object_.Get())->Detach();
}

ComPtr<IDispatch> frmTOOLTIP_Form::Object()
{
    // Created on the first request and cached, so every later call returns the same object.
    if (!object_)
        object_ = ComPtr<IDispatch>(MakeComObject<frmTOOLTIPObject>(this).Get());
    return object_;
}
