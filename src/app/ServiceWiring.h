#pragma once

/// Starts the service fronts, and connects them to the modules that may not call them. Once a run: the connections
/// outlast a restart.
void StartServices();

/// Builds the SDK's toast and dialog under the UI root, in the current language, in place of any built before.
void BuildSdkPanels();
