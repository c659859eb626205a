# The console's stand-in for running ARM programs on this machine: qemu-arm
# with an ARM926, which executes the console's ARMv4T code too, its loader
# looking for every library in the sysroot. Like the console, the emulated
# machine has a joystick 0: a silent one, /dev/null, which SDL 1.2's Linux
# driver opens with default axes and buttons, so the console flavour's
# controls open as they do on the device while tests push their events.
# Included by the ARM toolchain files: ctest, gtest_discover_tests and
# scripts/arm-frame-cost (through the build's run-emulated) all use it.
macro(zarnel_emulate_arm sysroot)
  set(CMAKE_CROSSCOMPILING_EMULATOR
    qemu-arm;-cpu;arm926;-L;${sysroot};-E;SDL_JOYSTICK_DEVICE=/dev/null)
endmacro()
