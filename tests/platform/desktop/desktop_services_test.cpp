/*
 * Checks which addresses DesktopServices agrees to open, how it hands them to the system's opener,
 * and how it derives a language tag from the environment. An accepted address is recorded in the
 * outbox, which the tests empty with Take. The last two tests change environment variables of the
 * whole process and do not restore them.
 */
#include "platform/desktop/desktop_services.h"

#include <gmock/gmock.h>

#include "platform/desktop/desktop_files.h"
#include "tests/support/eventually.h"
#include "tests/support/scratch_folder.h"

namespace Korrelo {
namespace {

TEST(DesktopServices, OpensOnlyTheKnownSchemes) {
  DesktopServices services;
  for (const char* url : {"https://a.example/", "HTTP://a.example", "mailto:a@b?subject=c d",
                          "market://details?id=a.b", "amzn://apps/android?p=a.b"}) {
    EXPECT_TRUE(services.OpenUrl(url));
    EXPECT_THAT(services.GetOutbox().Take(),
                testing::ElementsAre(OutboxEntry{"url", {{"url", url}}}));
  }
  // Among these are a word that an opener could read as an option, a scheme that merely begins
  // like a known one, and addresses with a leading space or a line break.
  for (const char* url : {"", "--help", "/etc/passwd", "file:///etc/passwd", "httpx://a",
                          " http://a", "http://a\nb"}) {
    EXPECT_FALSE(services.OpenUrl(url)) << url;
  }
  EXPECT_THAT(services.GetOutbox().Take(), testing::IsEmpty());
}

TEST(DesktopServices, TheOpenerGetsTheAddressAsOneUntouchedArgument) {
  const ScratchFolder folder;
  DesktopFiles files(folder.Path());
  const std::string opener = folder.Path() + "/xdg-open";
  files.Write(opener, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.got\"\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  // With the folder as the whole PATH, the lookup finds the script above and not the desktop's own
  // opener.
  setenv("PATH", folder.Path().c_str(), 1);

  const std::string url = "https://a.example/?q=$(echo b); c";
  DesktopServices({.opensUrls = true}).OpenUrl(url);
  // The opener is a separate process, so its file may appear some time after OpenUrl returns.
  EXPECT_TRUE(Eventually([&] { return files.Read(opener + ".got") == url + "|"; }));
}

TEST(DesktopServices, TheLocaleComesFromTheEnvironmentUnlessOneIsGiven) {
  // These take precedence over LANG, so a value from the machine running the test would hide the
  // cases below.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(variable);
  const std::pair<const char*, const char*> cases[] = {{"pt_BR.UTF-8", "pt-BR"},
                                                       {"de_DE@euro", "de-DE"},
                                                       {"zh-hant-tw", "zh-Hant-TW"},
                                                       {"es_419", "es-419"},
                                                       {"fil", "fil"},
                                                       {"C.UTF-8", "en-US"},
                                                       {"POSIX", "en-US"},
                                                       {"", "en-US"}};
  for (const auto& [value, tag] : cases) {
    setenv("LANG", value, 1);
    EXPECT_EQ(DesktopServices().LocaleTag(), tag);
  }
  // LANGUAGE is a list in order of preference, and its first entry counts. LANG is still empty
  // here from the last case.
  setenv("LANGUAGE", "fr_CA:en", 1);
  EXPECT_EQ(DesktopServices().LocaleTag(), "fr-CA");
  EXPECT_EQ(DesktopServices({.locale = "ja"}).LocaleTag(), "ja");
}

}  // namespace
}  // namespace Korrelo
