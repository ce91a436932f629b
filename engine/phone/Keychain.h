#pragma once

namespace Engine {

class KeyStore;

/// Asks the platform's key store for the app's key, which it makes there on first use, and hands it to `store` when it
/// comes. Returns at once. Only main() calls it, so no test touches the user's keychain.
void ConnectToKeychain(KeyStore& store);

} // namespace Engine
