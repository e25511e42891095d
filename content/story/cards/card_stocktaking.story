@Card 41011

- bg=stacks music=CAPER sound=Paper: Once a year the Vault is counted. It takes nine days, and Odile looks forward to it like a birthday. | 微光阁每年盘点一次，为期九天。奥黛尔盼着它，像盼过生日。
odile: The ledger and the shelves have agreed every year since I took office. Your total, please. | 自我上任以来，总账与实物年年相符。请报你的总数。
-: I read it out. She looked at her own figure. The temperature fell. | 我报了数。她看了看自己的数字。气温降了下来。
odile surprise: We are one over. | 多了一件。
me: Isn't that better than one under? | 总比少一件好吧？
odile angry: One under is a theft. One over is an insult. Again. | 少一件是失窃。多一件是侮辱。重来。
- fade bg=stacks music=HEARTH: We found it at two in the morning, on the bottom shelf by the door: a wooden horse, with a label in crayon. | 凌晨两点，我们找到了它，在门边最底层的架子上：一匹小木马，挂着一张蜡笔写的标签。
odile: It has no glimmer. It has not been in the sea. Somebody has simply put it here. | 没有微光，也没下过海。是有人直接放在这儿的。
-: The label said, "For if somebody comes and theirs is not here." | 标签上写着：“要是有人来了，可是没找到自己的，就给他这个。”
odile evade: The school visited in May. There was a boy who asked what we do when that happens. I said that we have a form. | 五月里学校来参观过。有个男孩问，遇到这种情况我们怎么办。我说，我们有一张表格。
*: It should go back to him. | 应该还给他。
  odile: He has not lost it. He knows exactly where it is, and I expect that he thinks of it daily. | 他没有弄丢。他很清楚它在哪儿，而且我猜他天天都在想它。
*: It's better than the form. | 它比表格强。
  odile sad: It is a great deal better than the form. | 比表格强得多。
me: But it can't go in the ledger. It isn't lost. | 可它不能入账。它不是失物。
odile 2: No. We shall be one over next year as well. I shall have to learn to bear it. | 是的。明年我们还会多一件。我只好学着忍受。
-: She dusted the horse and moved it up two shelves, to the height of a person who has just been told no. | 她掸去木马上的灰，把它往上挪了两层，正好是一个刚听到“没有”的人低头看得见的高度。
odile smile: Write "Correct," {0}. | 写“无误”，{0}。
