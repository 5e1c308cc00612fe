// The About window: version and build date, the maker's links, Read Me.
#pragma once

#include <cstdint>
#include <string>

#include "platform/form.h"
#include "platform/form_instance.h"

namespace wisplet {

class FrmAbout : public platform::Form {
  public:
    FrmAbout();

    platform::PictureBox& Picture1;
    platform::CommandButton& cmdRead;
    platform::Frame& Frame2;
    platform::Label& lblEmail;
    platform::Label& Label6;
    platform::Label& lblWeb;
    platform::Label& Label4;
    platform::Frame& Frame1;
    platform::Label& Label2;
    platform::Label& Label1;
    platform::CommandButton& cmdClose;
    platform::Label& Label3;

    void cmdClose_Click();
    void cmdRead_Click();
    void lblEmail_Click();
    void lblWeb_Click();
    void Form_QueryUnload(std::int16_t& Cancel, std::int16_t UnloadMode) override;

  private:
    // Opens a document or address with the desktop's handler, maximized.
    void OpenWithShell(const std::string& target);
};

// The global instance: empty until Help, About creates it; emptied on close.
extern platform::FormInstance<FrmAbout> frmAbout;

// The path of the read-me beside the program: one separator, never two.
std::string ReadmePath(const std::string& programFolder);

}  // namespace wisplet
