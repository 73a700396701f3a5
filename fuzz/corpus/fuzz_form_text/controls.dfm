object Scratch: TForm
  Left = -20
  Top = 0
  Width = 200
  Height = 120
  Caption = 'caf'#233' '#54620
  Color = $00FF8040
  Font.Charset = SHIFTJIS_CHARSET
  Font.Color = clBtnText
  Font.Height = 11
  Font.Name = 'Arial'
  Font.Style = [fsBold, fsItalic, fsUnderline, fsStrikeOut]
  Menu = Menu1
  Visible = False
  Enabled = True
  PixelsPerInch = 120
  TextHeight = 15
  OldCreateOrder = True
  object Narrow: TButton
    Caption = 'It''s'#13#10'two'
    ParentFont = True
    TabOrder = -1
    object Inner: TTntButton
      Caption = #128512' wide'
      Caption_UTF7 = 'Hi Mom -+Jjo--!'
      Font.Name = #44404#47548
    end
  end
  object Menu1: TTntMainMenu
    Left = 384
    Top = 8
  end
  object Plain: TMainMenu
  end
  object Themes: TThemeManager
    Options = [toAllowNonClientArea, toAllowControls, toSubclassButtons, toSubclassWinControl]
  end
  object Sub: TForm
    Menu = Plain
    object TButton
      Caption = ''
    end
  end
end
