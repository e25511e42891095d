#pragma once

/// These open the studio's pages in the browser. The privacy page also holds the terms of service.
void OpenPrivacyPage();
void OpenCcpaPage();
