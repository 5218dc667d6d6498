; SPDX-FileCopyrightText: 2026 The ikm30 contributors
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer of the ИКМ-30 coder lab, made by scripts/package-windows.sh:
;   makensis -DVERSION=<x.y> -DDIST=<distribution folder> -DFILES=<files.nsh>
;     -DREMOVE=<remove.nsh> -DOUTFILE=<setup.exe> packaging/windows/ikm30.nsi
; FILES installs the distribution's files one by one and REMOVE deletes exactly those, so the
; uninstaller takes away what the installer put there and nothing else.
;
; For a lab: ikm30-<version>-setup.exe /S installs silently; an ikm30.ini beside the setup
; program, or the one named by /INI=<path>, becomes the department's settings of all users
; (C:\ProgramData\ikm30\ikm30.ini). "Uninstall.exe /S" in the program's folder takes it all away.
; A 64-bit installer for the 64-bit program: it needs no 32-bit Windows layer (nor Wine's).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ikm30"
!define NAME "ИКМ-30: кодер ЦСП"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\ikm30"
Icon "${DIST}/bin/ikm30.ico"
UninstallIcon "${DIST}/bin/ikm30.ico"
ShowInstDetails show
ShowUninstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "ikm30"
  !include "${FILES}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; Started from the program's folder, which holds no bank: the program takes the installed
  ; one and writes the report into each user's own folder.
  SetOutPath "$INSTDIR\bin"
  CreateDirectory "$SMPROGRAMS\ИКМ-30"
  CreateShortCut "$SMPROGRAMS\ИКМ-30\Кодер ЦСП ИКМ-30.lnk" "$INSTDIR\bin\ikm30.exe" "" "$INSTDIR\bin\ikm30.ico" 0

  ; The department's settings, when the lab brings them.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/INI=" $1
  ${If} ${Errors}
    StrCpy $1 "$EXEDIR\ikm30.ini"
  ${EndIf}
  ${If} ${FileExists} "$1"
    CreateDirectory "$APPDATA\ikm30"
    CopyFiles /SILENT "$1" "$APPDATA\ikm30\ikm30.ini"
    WriteRegDWORD HKLM "${KEY}" "Settings" 1
  ${EndIf}

  WriteRegStr HKLM "${KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\bin\ikm30.ico"
  WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\ИКМ-30\Кодер ЦСП ИКМ-30.lnk"
  RMDir "$SMPROGRAMS\ИКМ-30"
  ; The settings only when this installer put them there; a file the administrator wrote
  ; himself stays.
  ReadRegDWORD $0 HKLM "${KEY}" "Settings"
  ${If} $0 == 1
    Delete "$APPDATA\ikm30\ikm30.ini"
    RMDir "$APPDATA\ikm30"
  ${EndIf}
  !include "${REMOVE}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${KEY}"
SectionEnd
